// What a screen reader hears: the live region says what the explorer says
// (each probe step's readout), and each readout frame and the graph are
// described with what the explorer gives for them, frame by frame in the
// order of the core's readoutFrames.
export class Speech {
  constructor(document, layout) {
    this.region = document.getElementById('speech');
    this.layout = layout;
    this.graphDescription = document.createElement('span');
    this.graphDescription.id = 'graph_description';
    this.graphDescription.className = 'visually-hidden';
    layout.graph.after(this.graphDescription);
    layout.graph.setAttribute('aria-describedby', this.graphDescription.id);
  }

  // A new text replaces the last at once, as the desktop's reader cuts it short.
  Say(text) {
    this.region.textContent = text;
  }

  Hush() {
    this.region.textContent = '';
  }

  Describe(frames, graph) {
    frames.forEach((text, i) => {
      const frame = this.layout.frames.get(this.layout.form.readoutFrames[i]);
      if (frame.description.textContent !== text) frame.description.textContent = text;
    });
    if (this.graphDescription.textContent !== graph) this.graphDescription.textContent = graph;
  }
}
