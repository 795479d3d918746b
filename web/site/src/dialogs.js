// The page's modal windows: the notice, the help and the password prompt, as <dialog>s.
function Dialog(document, name, title, message) {
  const dialog = document.createElement('dialog');
  dialog.id = name;
  const heading = document.createElement('h2');
  heading.id = `${name}_title`;
  heading.textContent = title;
  const text = document.createElement('p');
  text.id = `${name}_message`;
  text.textContent = message;
  dialog.setAttribute('aria-labelledby', heading.id);
  dialog.setAttribute('aria-describedby', text.id);
  dialog.append(heading, text);
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  dialog.buttons = buttons;
  return dialog;
}

// The files the help names, the page that makes the password file and the program's source.
const linked = /(set-password\.html|mirelka-source\.tar\.gz)/;

function Button(document, text, value) {
  const button = document.createElement('button');
  button.type = 'submit';
  button.value = value;
  button.textContent = text;
  return button;
}

// Shows `dialog` until it closes; its return value then.
function Run(document, dialog) {
  const form = document.createElement('form');
  form.method = 'dialog';
  form.append(...[...dialog.childNodes].slice(2), dialog.buttons);
  dialog.append(form);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const value = dialog.returnValue;
      dialog.remove();
      resolve(value);
    }, { once: true });
    dialog.showModal();
  });
}

export class Dialogs {
  constructor(document, texts) {
    this.document = document;
    this.texts = texts;
  }

  Notice(title, message) {
    const dialog = Dialog(this.document, 'Notice', title, message);
    dialog.buttons.append(Button(this.document, this.texts.ok, 'ok'));
    return Run(this.document, dialog);
  }

  // 'picture' when the learner asked for the graph as a picture from it.
  Help(title, message) {
    const dialog = Dialog(this.document, 'Help', title, message);
    // Each file the help names is a link to it.
    dialog.querySelector('p').replaceChildren(...message.split(linked).map((part, i) => {
      if (i % 2 === 0) return part;
      const link = this.document.createElement('a');
      link.href = part;
      link.textContent = part;
      return link;
    }));
    // Return closes it, as the desktop's help: not the link the text comes to first.
    const close = Button(this.document, this.texts.close, 'close');
    close.autofocus = true;
    dialog.buttons.append(Button(this.document, this.texts.savePicture, 'picture'), close);
    return Run(this.document, dialog);
  }

  // The entry, or the empty text when cancelled; the field is emptied as the prompt closes.
  async Ask(title, message) {
    const dialog = Dialog(this.document, 'PasswordPrompt', title, message);
    const input = this.document.createElement('input');
    input.type = 'password';
    input.autocomplete = 'off';
    input.setAttribute('aria-labelledby', `PasswordPrompt_message`);
    const typed = KeptOutOf(input);
    dialog.append(input);
    dialog.buttons.append(Button(this.document, this.texts.ok, 'ok'), Button(this.document, this.texts.cancel, 'cancel'));
    let entry = '';
    dialog.addEventListener('close', () => {
      entry = dialog.returnValue === 'ok' ? typed() : '';
      input.value = '';
    }, { once: true, capture: true });
    await Run(this.document, dialog);
    return entry;
  }
}

// What a password field shows instead of the entry, one to each character typed.
const bullet = '\u2022';

// Where an edit of `entry` from the selection start..end goes, and the text it puts there;
// null for what edits no text.
function Reach(event, entry, start, end) {
  const { inputType: type } = event;
  if (type.startsWith('insert')) {
    const text = event.data ?? event.dataTransfer?.getData('text/plain');
    // No password can hold a line break, as a password field drops them.
    return text == null ? null : [start, end, text.replace(/[\r\n]/g, '')];
  }
  if (!type.startsWith('delete')) return null;
  if (start !== end) return [start, end, ''];
  const pair = (at) => /[\uD800-\uDBFF][\uDC00-\uDFFF]/.test(entry.slice(at, at + 2));
  if (type === 'deleteContentBackward') return [Math.max(0, start - (pair(start - 2) ? 2 : 1)), end, ''];
  if (type === 'deleteContentForward') return [start, end + (pair(start) ? 2 : 1), ''];
  // A masked field has no words to stop at: word and line deletions go to its edge.
  if (type.endsWith('Backward')) return [0, end, ''];
  return type.endsWith('Forward') ? [start, entry.length, ''] : [0, entry.length, ''];
}

// Keeps what is typed into the password field `input` out of it; returns the entry's reader.
// Browsers offer to save what a password field is edited to, and that offer shows it to
// whoever opens it next: on a learner's tablet, the teacher's password.
function KeptOutOf(input) {
  let entry = '';
  const Show = (caret) => {
    input.value = bullet.repeat(entry.length);
    input.setSelectionRange(caret, caret);
  };
  // An edit that cannot be held back (a composition) is taken from the field afterwards.
  input.addEventListener('beforeinput', (event) => {
    const reach = event.cancelable ? Reach(event, entry, input.selectionStart, input.selectionEnd) : null;
    if (reach === null) return;
    event.preventDefault();
    const [from, to, text] = reach;
    entry = entry.slice(0, from) + text + entry.slice(to);
    Show(from + text.length);
  });
  // What came into the field all the same (a composition, the browser's own filling) goes into the entry.
  input.addEventListener('input', (event) => {
    if (event.isComposing) return;
    const now = input.value;
    const shown = entry.length;
    let head = 0;
    while (head < Math.min(shown, now.length) && now[head] === bullet) head += 1;
    let tail = 0;
    while (tail < Math.min(shown, now.length) - head && now[now.length - 1 - tail] === bullet) tail += 1;
    entry = entry.slice(0, head) + now.slice(head, now.length - tail) + entry.slice(shown - tail);
    Show(now.length - tail);
  });
  return () => entry;
}
