// What a screen reader hears: the live region says what the explorer says
// (each probe step's readout), and each readout frame and the graph are
// described with what the explorer gives for them.
export class Speech {
  constructor(document, layout) {
    this.region = document.getElementById('speech');
    this.layout = layout;
    this.graphDescription = document.createElement('span');
    this.graphDescription.id = 'graph_description';
    // Referenced, a hidden element still gives its words; hidden, it is not
    // laid out again at each move of the pointer.
    this.graphDescription.hidden = true;
    layout.graph.after(this.graphDescription);
    layout.graph.setAttribute('aria-describedby', this.graphDescription.id);
    this.frameNames = ['Frame2', 'Frame3_0', 'Frame3_1', 'Frame4'];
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
      const frame = this.layout.frames.get(this.frameNames[i]);
      if (frame.description.textContent !== text) frame.description.textContent = text;
    });
    if (this.graphDescription.textContent !== graph) this.graphDescription.textContent = graph;
  }
}
