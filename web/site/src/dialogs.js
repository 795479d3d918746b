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

const passwordPage = 'set-password.html';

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
    // The page that makes the password file, which the help names, is a link to it.
    const text = dialog.querySelector('p');
    const [before, ...after] = message.split(passwordPage);
    if (after.length > 0) {
      const link = this.document.createElement('a');
      link.href = passwordPage;
      link.textContent = passwordPage;
      text.replaceChildren(before, link, after.join(passwordPage));
    }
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
    dialog.append(input);
    dialog.buttons.append(Button(this.document, this.texts.ok, 'ok'), Button(this.document, this.texts.cancel, 'cancel'));
    let entry = '';
    dialog.addEventListener('close', () => {
      entry = dialog.returnValue === 'ok' ? input.value : '';
      input.value = '';
    }, { once: true, capture: true });
    await Run(this.document, dialog);
    return entry;
  }
}
