// The readout frames: the position in three forms and the two sides' values,
// in the core's texts as they are.
const positionIds = ['position1_0', 'position1_1', 'position1_2', 'position1_3', 'position1_4', 'position1_5'];

export class Readouts {
  constructor(document) {
    this.positions = positionIds.map((id) => document.getElementById(id));
    this.values = [document.getElementById('exValue_0'), document.getElementById('exValue_1')];
    this.sides = [document.getElementById('funcSymbol_0'), document.getElementById('funcSymbol_1')];
  }

  ShowSides(curve) {
    this.sides[0].textContent = curve.leftSide;
    this.sides[1].textContent = curve.rightSide;
  }

  Show(readout) {
    readout.texts.forEach((text, i) => {
      if (this.positions[i].textContent !== text) this.positions[i].textContent = text;
    });
    this.values[0].textContent = readout.left;
    this.values[1].textContent = readout.right;
  }
}
