// The page: the core's explorer over the page's window. The core decides what
// is shown, sounded and said; the modules here only show it.
import { Dialogs } from './dialogs.js';
import { GraphCanvas } from './graph_canvas.js';
import { Layout } from './layout.js';
import { Loaded, ShowNotice } from './notice.js';
import { FollowLanguage, RegisterOffline } from './offline.js';
import { FetchAskedTranslations, PageLanguage } from './page_texts.js';
import { CheckPassword, DigestDecodes, FetchPasswordSetting } from './password.js';
import { Sound } from './sound.js';
import { Speech } from './speech.js';

// The core, or why there is none: { core } or { notice }. Before the core
// there are no translations, so these notices say it in both languages.
const refusedWasm = [];
addEventListener('securitypolicyviolation', (event) => {
  if (event.blockedURI === 'wasm-eval') refusedWasm.push(event);
});
async function LoadCore() {
  if (typeof WebAssembly !== 'object') {
    return { notice: 'このブラウザーでは WebAssembly が使えないため、Mirelka は動きません。\n' +
      'This browser cannot run WebAssembly, which Mirelka needs.' };
  }
  let why = 'mirelka_core.js did not load';
  try {
    if (typeof globalThis.MirelkaCore === 'function') return { core: await globalThis.MirelkaCore() };
  } catch (error) {
    why = String(error?.message ?? error);
  }
  if (refusedWasm.length > 0 || /Content.Security.Policy|unsafe-eval/i.test(why)) {
    return { notice: 'このサイトの Content-Security-Policy が WebAssembly を止めているため、Mirelka は動きません。' +
      'サイトの管理者は script-src に \'wasm-unsafe-eval\' を許して下さい。\n' +
      'The site\'s Content-Security-Policy refuses WebAssembly, which Mirelka needs: ' +
      'the site\'s administrator must allow \'wasm-unsafe-eval\' in its script-src.' };
  }
  return { notice: `Mirelka の本体を読み込めませんでした（${why}）。ページを読み込み直して下さい。\n` +
    `Mirelka's core could not be loaded (${why}). Reload the page.` };
}

// Pointer buttons and modifiers as the core's bit sets.
const pressBits = [1, 4, 2]; // event.button 0, 1, 2: left, middle, right
const Modifiers = (event) => (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);

function GraphKeyOf(core, event) {
  switch (event.key) {
    case 'ArrowLeft': return core.GraphKey.Left;
    case 'ArrowRight': return core.GraphKey.Right;
    case 'ArrowUp': return core.GraphKey.Up;
    case 'ArrowDown': return core.GraphKey.Down;
    case 'Home': return core.GraphKey.Home;
    case ' ':
    case 'Enter': return core.GraphKey.Press;
    case 't':
    case 'T': return event.ctrlKey || event.altKey || event.metaKey ? null : core.GraphKey.Tone;
    default: return null;
  }
}

// The buttons for the graph's keys, named for screen readers, in a region of their own below the window.
function GraphButtons(document, entries, name) {
  const group = document.createElement('section');
  group.id = 'graph-buttons';
  group.setAttribute('aria-label', name);
  for (const { name: id, caption, spoken, shownBy } of entries) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = id;
    button.textContent = caption;
    button.setAttribute('aria-label', spoken);
    if (shownBy) button.setAttribute('aria-describedby', shownBy);
    button.title = spoken;
    group.append(button);
  }
  return group;
}

async function Start() {
  FetchAskedTranslations();
  const offline = RegisterOffline();
  const { core, notice } = await LoadCore();
  if (!core) {
    ShowNotice(notice);
    return;
  }
  const { language, catalogue } = await PageLanguage(core);
  document.documentElement.lang = language;
  FollowLanguage(document, language, core.originalLanguage);
  const root = document.getElementById('Form1');
  const status = document.getElementById('status');
  // What the status says of the sound, and below it what stands for the whole visit.
  const standing = [];
  let told = '';
  const Tell = (text) => {
    told = text;
    status.textContent = [told, ...standing].filter((line) => line !== '').join('\n');
  };

  // The front the core's PageWindow calls; filled in as the page's parts exist.
  const front = {};
  const page = new core.Page(front, catalogue, window.devicePixelRatio || 1);
  const texts = page.Texts();
  // The window at the layout's size where the viewport holds it, else shrunk
  // to fit, as the desktop's on a small screen.
  // Room is kept below it for a line of the status, which says how the sound
  // starts and how a session ended starts again.
  const StatusLine = () => {
    const line = document.createElement('p');
    line.className = 'status';
    line.textContent = 'M';
    document.body.append(line);
    const { marginTop, marginBottom } = getComputedStyle(line);
    const height = line.offsetHeight + parseFloat(marginTop) + parseFloat(marginBottom);
    line.remove();
    return Math.ceil(height);
  };
  // On a touch screen the window grows to fill it, and buttons below it stand
  // in for the graph's keys.
  const graphButtons = page.GraphButtons();
  const buttons = GraphButtons(document, graphButtons, texts.graphButtons);
  root.after(buttons);
  const coarse = matchMedia('(any-pointer: coarse)');
  const Touching = () => document.body.classList.contains('touch');
  const Room = () => {
    if (!Touching()) return 0;
    const { marginTop, marginBottom } = getComputedStyle(buttons);
    return Math.ceil(buttons.getBoundingClientRect().height + parseFloat(marginTop) + parseFloat(marginBottom));
  };
  // The width of a scrollbar where one takes room beside the page; 0 where they lie over it.
  const bar = (() => {
    const probe = document.createElement('div');
    probe.style.cssText = 'position: absolute; visibility: hidden; width: 100px; height: 1px; overflow-y: scroll';
    document.body.append(probe);
    const width = probe.offsetWidth - probe.clientWidth;
    probe.remove();
    return width;
  })();
  // The room a scrollbar takes now is the page's until the fit says it scrolls.
  const Scale = () => {
    const { clientWidth, clientHeight } = document.documentElement;
    const width = bar > 0 && innerWidth - clientWidth >= bar ? clientWidth + bar : clientWidth;
    return core.ViewportScale(width, clientHeight - StatusLine() - Room(), window.devicePixelRatio || 1, Touching(), bar);
  };
  document.body.classList.toggle('touch', coarse.matches);
  let scale = Scale();
  Loaded();
  const layout = new Layout(document, root, page.Form(scale));
  const dialogs = new Dialogs(document, texts);
  const speech = new Speech(document, layout);
  const sound = new Sound(texts, Tell, () => Run(() => page.SoundStarted()), () => Run(() => page.ToneLost()),
    core.closenessSteps);
  const canvas = layout.graph;
  offline.then((refused) => {
    if (!refused) return;
    standing.push(texts.offlineRefused);
    Tell(told);
  });
  let graph = null;
  let ended = false;
  const valueColours = [];

  Object.assign(front, {
    // A readout's text changes in place, in the one text node it keeps, at every move.
    SetLabelText: (label, text) => {
      const element = layout.labels.get(label);
      const node = element.firstChild;
      if (node !== null && node === element.lastChild && node.nodeType === Node.TEXT_NODE) {
        if (node.data !== text) node.data = text;
      } else if (element.textContent !== text) {
        element.textContent = text;
      }
    },
    // Told at every move; changed only as the pointer reaches or leaves the curve.
    SetValueColor: (index, colour) => {
      if (valueColours[index] === colour) return;
      valueColours[index] = colour;
      document.getElementById(`exValue_${index}`).style.color = colour;
    },
    PlayChime: () => sound.PlayChime(),
    Beep: () => sound.Beep(),
    ShowNotice: (title, message) => { dialogs.Notice(title, message); },
    EndProgram: () => { ended = true; },
    Say: (text) => speech.Say(text),
    Hush: () => speech.Hush(),
    DescribeReadouts: (frames) => speech.Describe(frames),
    ToneAvailable: () => sound.ToneAvailable(),
    PlayTick: (step) => sound.PlayTick(step),
    ChimeLength: () => sound.ChimeLength(),
    ShowProbe: (shown, x, y) => layout.ShowProbe(shown, x, y),
    ShowHelp: (title, message) => {
      dialogs.Help(title, message).then((asked) => { if (asked === 'picture') Run(() => page.PictureRequested(core.GraphPicture.Save)); });
    },
    // The canvas holds the graph's kept pixels alone; the probe and the focus frame lie over it.
    KeepPicture: (how, title, fileName) => {
      if (how !== core.GraphPicture.Save) return '';
      canvas.toBlob((blob) => {
        const link = document.createElement('a');
        link.download = fileName;
        link.href = URL.createObjectURL(blob);
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
      }, 'image/png');
      return '';
    },
    SetPencil: (pencil) => canvas.classList.toggle('on-curve', pencil),
  });

  // Every event into the core, then its drawing onto the canvas in the same frame.
  const Run = (step) => {
    if (ended) return;
    step();
    graph?.Paint();
    speech.Expect(() => page.ProbeSpeech());
    if (ended) End();
  };
  const End = () => {
    // The tab stays, in every engine: the page ends the session itself and closes nothing.
    page.ClearDrawing();
    graph.PaintAll();
    sound.Close();
    speech.Hush();
    root.classList.add('ended');
    // The window's controls answer no more; its heading and landmark stay.
    for (const child of root.children) if (child.tagName !== 'H1') child.inert = true;
    buttons.inert = true;
    const restart = document.createElement('button');
    restart.type = 'button';
    restart.textContent = texts.restart;
    restart.addEventListener('click', () => location.reload());
    status.textContent = texts.sessionEnded + '\n';
    status.append(restart);
    // Below a window that fills the screen the button is under its edge: the focus brings it on.
    restart.focus();
  };

  page.ShowGraphAt(layout.form.graphPixels);
  page.Load();
  graph = new GraphCanvas(page, canvas);
  speech.Expect(() => page.ProbeSpeech());
  const Refit = () => {
    if (Scale() === scale) return;
    scale = Scale();
    const form = page.Form(scale);
    layout.Lay(form);
    page.ShowGraphAt(form.graphPixels);
    graph.Resized();
    speech.Expect(() => page.ProbeSpeech());
  };
  addEventListener('resize', Refit);
  const ShowButtons = (shown) => {
    if (shown === Touching()) return;
    document.body.classList.toggle('touch', shown);
    Refit();
  };
  coarse.addEventListener('change', () => ShowButtons(coarse.matches));

  const Logical = (event) => {
    const box = canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  };
  // One road for mouse, pen and finger: the core hears each pointer's kind and
  // decides what differs. The graph keeps its pointer from down to up.
  const kinds = { mouse: core.PointerKind.Mouse, pen: core.PointerKind.Pen, touch: core.PointerKind.Touch };
  const KindOf = (event) => kinds[event.pointerType] ?? core.PointerKind.Mouse;
  let lastKind = 'mouse';
  canvas.addEventListener('pointermove', (event) => Run(() => page.PointerMove(...Logical(event), event.buttons,
    Modifiers(event), KindOf(event), event.pointerId)));
  canvas.addEventListener('pointerdown', (event) => {
    lastKind = event.pointerType;
    if (event.pointerType !== 'mouse') {
      // Else the browser makes a mouse's press and click of it after the lift,
      // and the focus comes then, hiding the probe the finger just placed.
      event.preventDefault();
      if (document.activeElement !== canvas) canvas.focus({ preventScroll: true });
    }
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch {
      // A pointer the browser does not know, as from a script: nothing to keep.
    }
    Run(() => page.PointerPress(...Logical(event), pressBits[event.button] ?? 0, Modifiers(event), KindOf(event),
      event.pointerId));
  });
  canvas.addEventListener('pointerup', (event) => {
    Run(() => page.PointerRelease(...Logical(event), pressBits[event.button] ?? 0, Modifiers(event), KindOf(event),
      event.pointerId));
    // A touch screen that does not say so gets its buttons at the first lift, not under the finger.
    if (event.pointerType === 'touch') ShowButtons(true);
  });
  canvas.addEventListener('pointercancel', (event) => Run(() => page.PointerCancel(KindOf(event), event.pointerId)));
  // A long press's menu belongs to the mouse's right button only.
  canvas.addEventListener('contextmenu', (event) => {
    if ((event.pointerType || lastKind) !== 'mouse') event.preventDefault();
  });
  [...buttons.querySelectorAll('button')].forEach((button, index) => button.addEventListener('click', async () => {
    // The tap that starts the sound turns the tone on once the sound runs, as T does; the others answer at once.
    if (graphButtons[index].key === core.GraphKey.Tone && sound.pending) await sound.pending;
    Run(() => page.GraphButtonClick(index));
  }));
  canvas.addEventListener('keydown', async (event) => {
    const key = GraphKeyOf(core, event);
    if (key === null) return;
    event.preventDefault();
    canvas.classList.add('keyed');
    // The key that starts the sound turns the tone on once the sound runs.
    if (key === core.GraphKey.Tone && sound.pending) await sound.pending;
    Run(() => page.KeyPress(key, event.shiftKey));
  });
  // The focus a closing dialog gives back is neither key's nor mouse's, as on the desktop: the probe stays as it was.
  const FocusOf = (event) => (event.relatedTarget?.closest('dialog') ? core.GraphFocus.Other
    : canvas.matches(':focus-visible') ? core.GraphFocus.ByKeyboard : core.GraphFocus.ByMouse);
  canvas.addEventListener('focus', (event) => Run(() => page.FocusChanged(FocusOf(event))));
  canvas.addEventListener('blur', () => {
    canvas.classList.remove('keyed');
    Run(() => page.FocusChanged(core.GraphFocus.Lost));
  });
  layout.options.forEach((option, index) => option.addEventListener('change', () => Run(() => page.FuncOptionClick(index))));
  const [showGraph, exit] = ['Command2', 'Command1'].map((name) => document.getElementById(name));
  let asking = false;
  showGraph.addEventListener('click', async () => {
    if (asking || ended) return;
    asking = true;
    try {
      const { contents, fault } = await FetchPasswordSetting();
      const digest = page.PasswordFetched(contents, fault);
      // As on the desktop, a digest libsodium cannot decode is a broken setting, not a wrong password.
      const { decodes, error } = digest === '' ? { decodes: true } : await DigestDecodes(digest);
      if (error !== undefined) {
        dialogs.Notice(texts.workerRefusedTitle, texts.workerRefused);
        return;
      }
      let ask = false;
      Run(() => { ask = page.ShowGraphClicked(decodes); });
      if (!ask) return;
      const entry = await dialogs.Ask(texts.promptTitle, texts.promptMessage);
      const match = await CheckPassword(digest, entry);
      Run(() => page.PasswordChecked(match));
    } finally {
      asking = false;
    }
  });
  exit.addEventListener('click', () => Run(() => page.ExitClicked()));
  // While a dialog is open its window takes no help and no exit, as a modal one on the desktop holds them.
  const InDialog = () => document.querySelector('dialog[open]') !== null;
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      if (!InDialog()) Run(() => page.HelpRequested());
    } else if (event.ctrlKey && (event.key === 's' || event.key === 'S')) {
      event.preventDefault();
      Run(() => page.PictureRequested(core.GraphPicture.Save));
    } else if (event.ctrlKey && (event.key === 'q' || event.key === 'Q')) {
      event.preventDefault();
      if (!InDialog()) Run(() => page.ExitClicked());
    }
  });

  await document.fonts.ready;
  layout.Finish();
  document.documentElement.dataset.ready = 'true';
  performance.mark('mirelka-ready');
  // The sound's files after the first frame to explore, as nothing sounds
  // before a gesture; a hidden tab draws no frames.
  if (document.hidden) setTimeout(() => sound.Fetch());
  else requestAnimationFrame(() => setTimeout(() => sound.Fetch()));
}

Start();
