// The page: loads the core, paints its graph and shows its readouts at the pointer.
import { GraphCanvas } from './graph_canvas.js';
import { Readouts } from './readouts.js';
import { ShowNotice } from './notice.js';
import { RegisterOffline } from './offline.js';
import { PageTexts } from './page_texts.js';

const logicalSide = 430; // the drawing area, in CSS pixels as the desktop's in logical ones

async function LoadCore() {
  if (typeof WebAssembly !== 'object' || typeof globalThis.MirelkaCore !== 'function') return null;
  try {
    return await globalThis.MirelkaCore();
  } catch {
    return null;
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
  (await PageTexts.Load(core)).Apply(document);
  const index = 0;
  const canvas = document.getElementById('graph');
  const graph = new GraphCanvas(core, canvas, logicalSide, (surface) => surface.DrawAxes(index));
  const readouts = new Readouts(document);
  readouts.ShowSides(core.Curve(index));
  canvas.addEventListener('pointermove', (event) => {
    const box = canvas.getBoundingClientRect();
    const user = graph.surface.ToUser(event.clientX - box.left, event.clientY - box.top);
    readouts.Show(core.ReadPointer(index, user.x, user.y));
  });
  document.documentElement.dataset.ready = 'true';
  performance.mark('mirelka-ready');
}

Start();
