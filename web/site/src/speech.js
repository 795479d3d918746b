// What a screen reader hears. The graph is a slider to it, the probe its
// thumb: a control whose keys readers hand over by themselves, read on
// arrival with its name, its kind and, as its value, the readouts at the
// probe. What the explorer says while the graph has the focus (each step's
// readout, the tone's state) comes through one live region, and the value
// stays as it was until the focus leaves, so that nothing is said twice.
export class Speech {
  constructor(document, layout) {
    this.region = document.getElementById('speech');
    this.layout = layout;
    this.graph = layout.graph;
    this.graph.setAttribute('role', 'slider');
    this.graph.setAttribute('aria-roledescription', layout.form.graphKind);
    // A slider has a number too; the readouts in words are what is read of it.
    for (const [name, value] of [['aria-valuemin', 0], ['aria-valuemax', 0], ['aria-valuenow', 0]])
      this.graph.setAttribute(name, String(value));
  }

  // A new text replaces the last at once, as the desktop's reader cuts it short.
  Say(text) {
    this.region.textContent = text;
  }

  Hush() {
    this.region.textContent = '';
  }

  Describe(frames) {
    frames.forEach((text, i) => {
      const frame = this.layout.frames.get(this.layout.form.readoutFrames[i]);
      if (frame.description.textContent !== text) frame.description.textContent = text;
    });
  }

  // What the graph will read out when the keyboard reaches it; `probeSpeech`
  // is asked for only while the graph lacks the focus, as then it is heard.
  Expect(probeSpeech) {
    if (this.graph.ownerDocument.activeElement === this.graph) return;
    const text = probeSpeech();
    if (this.graph.getAttribute('aria-valuetext') !== text) this.graph.setAttribute('aria-valuetext', text);
  }
}
