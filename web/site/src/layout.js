// Form1 on the page, from the core's description of the window's controls:
// every control at the desktop's place and size, in its font and colours.

// An option takes a touch over its row, half the room above and below its box
// up to the next (its rows are 360 twips apart), never over it for rounding.
const optionPitch = 360;

function Place(element, control) {
  Object.assign(element.style, {
    left: `${control.left}px`, top: `${control.top}px`, width: `${control.width}px`, height: `${control.height}px`,
  });
}

function ApplyLook(element, look) {
  element.style.fontSize = `${look.pixels}px`;
  element.style.fontWeight = look.bold ? 'bold' : 'normal';
  element.style.textAlign = look.rightAligned ? 'right' : 'left';
  if (look.ink) element.style.color = look.ink;
  if (look.paper) element.style.background = look.paper;
  if (look.inset) element.style.paddingInline = `${look.inset}px`;
}

export class Layout {
  // Builds the form inside `root`; `form` is the core's Page.Form(scale).
  constructor(document, root, form) {
    this.labels = new Map(); // a TextLabel's number to its element
    this.frames = new Map(); // a captioned frame's name to its element
    this.options = [];
    this.elements = []; // one for each of the form's controls, in its order
    this.document = document;
    this.root = root;
    document.title = form.title;
    const parents = new Map([['Window', root]]);
    for (const control of form.controls) {
      const parent = parents.get(control.parent);
      const element = this.Make(document, control, form, parents);
      element.dataset.name = control.name;
      if (!document.getElementById(control.name)) element.id = control.name;
      parent.append(element);
      this.elements.push(element);
    }
    this.Lay(form);
  }

  // Every control at its place and size in `form`, the same controls at
  // another scale; what waits for the fonts is done again once they are in.
  Lay(form) {
    this.form = form;
    Object.assign(this.root.style, { width: `${form.width}px`, height: `${form.height}px`, fontSize: `${form.pixels}px` });
    form.controls.forEach((control, index) => {
      const element = this.elements[index];
      if (control.kind === 'Graph') {
        Object.assign(element.style, { left: `${control.left}px`, top: `${control.top}px` });
        this.graph.style.width = this.graph.style.height = `${form.graphPixels}px`;
        return;
      }
      Place(element, control);
      if (control.kind === 'Option') {
        const reach = `${Math.max(0, Math.floor(optionPitch * form.scale / 15) - control.height) / 2}px`;
        Object.assign(element.style, { paddingBlock: reach, marginTop: `-${reach}` });
      }
      if (control.kind === 'Label') {
        element.style.lineHeight = `${control.height}px`;
        element.style.letterSpacing = '';
        ApplyLook(element, control.look);
      }
    });
    if (this.finished) this.Finish();
  }

  // What needs the fonts loaded. Every measure comes before every change, so
  // that the form is laid out once for all of them, not once for each.
  Finish() {
    this.finished = true;
    const changes = [this.PlaceBelowCaptions(), this.FitReadouts(this.document), this.GrowLabels()];
    for (const change of changes) change();
  }

  ShowProbe(shown, x, y) {
    this.probe.hidden = !shown;
    Object.assign(this.probe.style, { left: `${x}px`, top: `${y}px` });
  }

  Make(document, control, form, parents) {
    switch (control.kind) {
      case 'Graph': {
        const box = document.createElement('div');
        box.className = 'graph-box';
        box.style.borderWidth = `${form.graphBorder}px`;
        const canvas = document.createElement('canvas');
        canvas.id = 'graph';
        canvas.tabIndex = 0;
        canvas.setAttribute('aria-label', form.graphName);
        const probe = document.createElement('div');
        probe.className = 'probe';
        probe.hidden = true;
        box.append(canvas, probe);
        this.graph = canvas;
        this.probe = probe;
        return box;
      }
      case 'Frame': {
        const frame = document.createElement('div');
        frame.className = 'frame';
        parents.set(control.slot, frame);
        if (!form.readoutFrames.includes(control.slot)) {
          frame.setAttribute('role', 'radiogroup');
          frame.setAttribute('aria-label', form.curvesName);
          this.curveGroup = frame;
        } else {
          frame.setAttribute('role', 'group');
          const caption = document.createElement('span');
          caption.className = 'caption';
          caption.id = `${control.name}_caption`;
          caption.textContent = control.text;
          const description = document.createElement('span');
          description.hidden = true; // read through aria-describedby, never laid out
          description.id = `${control.name}_description`;
          frame.setAttribute('aria-labelledby', caption.id);
          frame.setAttribute('aria-describedby', description.id);
          frame.append(caption, description);
          this.frames.set(control.slot, { frame, caption, description });
        }
        return frame;
      }
      case 'Option': {
        const label = document.createElement('label');
        label.className = 'option';
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = 'curve';
        input.value = String(control.slot);
        input.checked = control.slot === 0;
        // Heard as the equation in words, read as the caption.
        input.setAttribute('aria-label', control.spoken);
        const caption = document.createElement('span');
        caption.textContent = control.text;
        caption.setAttribute('aria-hidden', 'true');
        label.append(input, caption);
        this.options[control.slot] = input;
        return label;
      }
      case 'Label': {
        const label = document.createElement('span');
        label.className = `label ${control.style.toLowerCase()}`;
        label.textContent = control.text;
        if (control.slot >= 0) {
          this.labels.set(control.slot, label);
          label.widest = control.widest;
        }
        return label;
      }
      case 'Line': {
        const line = document.createElement('div');
        line.className = 'line';
        line.setAttribute('aria-hidden', 'true');
        return line;
      }
      case 'Button': {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = control.text;
        return button;
      }
    }
    throw new Error(`a control of an unknown kind: ${control.kind}`);
  }

  // As the desktop does: each captioned frame's controls keep their places
  // among themselves and move down together to stand evenly between the
  // caption and the frame's foot. Measures now; returns the change.
  PlaceBelowCaptions() {
    const tops = [];
    for (const { frame, caption } of this.frames.values()) {
      const children = [...frame.children].filter((c) => c.classList.contains('label'));
      const offsets = children.map((c) => c.offsetTop);
      const top = Math.min(...offsets);
      const bottom = Math.max(...children.map((c, i) => offsets[i] + c.offsetHeight));
      const roomTop = caption.offsetTop + caption.offsetHeight;
      const roomBottom = frame.clientHeight;
      const shift = roomTop + Math.max(0, Math.floor((roomBottom - roomTop - (bottom - top)) / 2)) - top;
      children.forEach((child, i) => tops.push([child, offsets[i] + shift]));
    }
    return () => { for (const [child, top] of tops) child.style.top = `${top}px`; };
  }

  // A label whose text is longer in translation widens into the room on its
  // left. Measures now; returns the change.
  GrowLabels() {
    const grown = [];
    this.form.controls.forEach((control, index) => {
      if (control.kind !== 'Label' || !control.look.growsLeft) return;
      const label = this.elements[index];
      const over = label.scrollWidth - label.clientWidth;
      if (over > 0) grown.push([label, control, over]);
    });
    return () => {
      for (const [label, control, over] of grown) {
        label.style.left = `${control.left - over}px`;
        label.style.width = `${control.width + over}px`;
      }
    };
  }

  // Each kind of number is set just tight enough that the widest text any
  // view can give fits every box of that kind, so readouts never lose a digit
  // and do not change width as the pointer moves. Measures now; returns the change.
  FitReadouts(document) {
    const measure = document.createElement('canvas').getContext('2d');
    const spacings = [];
    // Boxes of a kind share their font and most of their texts.
    const widths = new Map();
    const Width = (text) => {
      const key = `${measure.font}\n${text}`;
      if (!widths.has(key)) widths.set(key, measure.measureText(text).width);
      return widths.get(key);
    };
    for (const style of ['readout', 'value', 'side']) {
      const boxes = [...this.labels.values()].filter((l) => l.classList.contains(style));
      let tightest = 0;
      for (const box of boxes) {
        const computed = getComputedStyle(box);
        measure.font = `${computed.fontWeight} ${computed.fontSize} ${computed.fontFamily}`;
        const room = box.clientWidth - parseFloat(computed.paddingLeft) - parseFloat(computed.paddingRight) - 1;
        for (const text of box.widest) {
          const variants = style === 'side' ? [text] : [...'0123456789'].map((d) => text.replaceAll('0', d));
          for (const variant of variants) {
            const over = Width(variant) - room;
            if (over > 0) tightest = Math.max(tightest, over / Math.max(1, [...variant].length));
          }
        }
      }
      if (tightest > 0) spacings.push([boxes, `${-Math.ceil(tightest * 100) / 100}px`]);
    }
    return () => { for (const [boxes, spacing] of spacings) for (const box of boxes) box.style.letterSpacing = spacing; };
  }
}
