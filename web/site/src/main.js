// The page: the core's explorer over the page's window. The core decides what
// is shown, sounded and said; the modules here only show it.
import { Dialogs } from './dialogs.js';
import { GraphCanvas } from './graph_canvas.js';
import { Layout } from './layout.js';
import { ShowNotice } from './notice.js';
import { RegisterOffline } from './offline.js';
import { PageLanguage } from './page_texts.js';
import { CheckPassword, DigestDecodes, FetchPasswordSetting } from './password.js';
import { Sound } from './sound.js';
import { Speech } from './speech.js';

async function LoadCore() {
  if (typeof WebAssembly !== 'object' || typeof globalThis.MirelkaCore !== 'function') return null;
  try {
    return await globalThis.MirelkaCore();
  } catch {
    return null;
  }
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

async function Start() {
  RegisterOffline();
  const core = await LoadCore();
  if (!core) {
    ShowNotice('このブラウザーでは WebAssembly が使えないため、Mirelka は動きません。\n' +
      'This browser cannot run WebAssembly, which Mirelka needs.');
    return;
  }
  const { language, catalogue } = await PageLanguage(core);
  document.documentElement.lang = language;
  const root = document.getElementById('Form1');
  const status = document.getElementById('status');
  const Tell = (text) => { status.textContent = text; };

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
  const Scale = () => core.FitScale(document.documentElement.clientWidth,
    document.documentElement.clientHeight - StatusLine());
  let scale = Scale();
  const layout = new Layout(document, root, page.Form(scale));
  const dialogs = new Dialogs(document, texts);
  const speech = new Speech(document, layout);
  const sound = new Sound(texts, Tell, () => Run(() => page.ToneLost()));
  const canvas = layout.graph;
  let graph = null;
  let ended = false;

  Object.assign(front, {
    SetLabelText: (label, text) => {
      const element = layout.labels.get(label);
      if (element.textContent !== text) element.textContent = text;
    },
    SetValueColor: (index, colour) => { document.getElementById(`exValue_${index}`).style.color = colour; },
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
    ShowHelp: (title, message) => { dialogs.Help(title, message); },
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
    // A tab the page did not open stays open, so the page ends the session itself.
    page.ClearDrawing();
    graph.PaintAll();
    sound.Close();
    speech.Hush();
    root.classList.add('ended');
    // The window's controls answer no more; its heading and landmark stay.
    for (const child of root.children) if (child.tagName !== 'H1') child.inert = true;
    const restart = document.createElement('button');
    restart.type = 'button';
    restart.textContent = texts.restart;
    restart.addEventListener('click', () => location.reload());
    status.textContent = texts.sessionEnded + '\n';
    status.append(restart);
    window.close();
  };

  page.ShowGraphAt(layout.form.graphPixels);
  page.Load();
  graph = new GraphCanvas(page, canvas);
  speech.Expect(() => page.ProbeSpeech());
  addEventListener('resize', () => {
    if (Scale() === scale) return;
    scale = Scale();
    const form = page.Form(scale);
    layout.Lay(form);
    page.ShowGraphAt(form.graphPixels);
    graph.Resized();
    speech.Expect(() => page.ProbeSpeech());
  });

  const Logical = (event) => {
    const box = canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  };
  canvas.addEventListener('pointermove', (event) => Run(() => page.PointerMove(...Logical(event), event.buttons, Modifiers(event))));
  canvas.addEventListener('pointerdown', (event) => Run(() => page.PointerPress(...Logical(event), pressBits[event.button] ?? 0, Modifiers(event))));
  canvas.addEventListener('keydown', async (event) => {
    const key = GraphKeyOf(core, event);
    if (key === null) return;
    event.preventDefault();
    // The key that starts the sound turns the tone on once the sound runs.
    if (key === core.GraphKey.Tone && sound.pending) await sound.pending;
    Run(() => page.KeyPress(key, event.shiftKey));
  });
  canvas.addEventListener('focus', () => Run(() => page.FocusChanged(
    canvas.matches(':focus-visible') ? core.GraphFocus.ByKeyboard : core.GraphFocus.ByMouse)));
  canvas.addEventListener('blur', () => Run(() => page.FocusChanged(core.GraphFocus.Lost)));
  layout.options.forEach((option, index) => option.addEventListener('change', () => Run(() => page.FuncOptionClick(index))));
  const [showGraph, exit] = ['Command2', 'Command1'].map((name) => document.getElementById(name));
  let asking = false;
  showGraph.addEventListener('click', async () => {
    if (asking || ended) return;
    asking = true;
    try {
      const { contents, fault } = await FetchPasswordSetting();
      // As on the desktop, a digest libsodium cannot decode is a broken setting, not a wrong password.
      const { digest } = core.PasswordDigest(contents);
      const decodes = fault !== '' || digest === null || await DigestDecodes(digest);
      let ask = false;
      Run(() => { ask = page.ShowGraphClicked(contents, fault, decodes); });
      if (!ask) return;
      const entry = await dialogs.Ask(texts.promptTitle, texts.promptMessage);
      const match = await CheckPassword(page.PasswordDigest(), entry);
      Run(() => page.PasswordChecked(match));
    } finally {
      asking = false;
    }
  });
  exit.addEventListener('click', () => Run(() => page.ExitClicked()));
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      Run(() => page.HelpRequested());
    } else if (event.ctrlKey && (event.key === 'q' || event.key === 'Q')) {
      event.preventDefault();
      Run(() => page.ExitClicked());
    }
  });

  await document.fonts.ready;
  layout.Finish();
  document.documentElement.dataset.ready = 'true';
  performance.mark('mirelka-ready');
}

Start();
