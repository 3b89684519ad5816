// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's boxes as modal dialogs of the page: an error, an error's question, a question of
// the game's, information. The module waits for the answer (true for "Да").
const kinds = [
  { role: 'alertdialog', answers: [['OK', false]] },
  { role: 'alertdialog', answers: [['Да', true], ['Нет', false]] },
  { role: 'alertdialog', answers: [['Да', true], ['Нет', false]] },
  { role: 'dialog', answers: [['OK', false]] },
];

export class Boxes {
  constructor(doc) {
    this.doc = doc;
  }

  show(kind, caption, heading, text) {
    const doc = this.doc;
    const { role, answers } = kinds[kind];
    const dialog = doc.createElement('dialog');
    dialog.className = 'box';
    dialog.setAttribute('role', role);
    const bar = doc.createElement('div');
    bar.className = 'titlebar';
    const title = doc.createElement('h2');
    title.id = `box-title-${Date.now()}`;
    title.textContent = caption;
    bar.append(title);
    dialog.setAttribute('aria-labelledby', title.id);
    const body = doc.createElement('div');
    body.className = 'body';
    body.id = `${title.id}-text`;
    if (heading) {
      const h = doc.createElement('h3');
      h.textContent = heading;
      body.append(h);
    }
    for (const paragraph of text.split('\n')) {
      const p = doc.createElement('p');
      p.textContent = paragraph;
      body.append(p);
    }
    dialog.setAttribute('aria-describedby', body.id);
    const row = doc.createElement('div');
    row.className = 'answers';
    dialog.append(bar, body, row);
    return new Promise((resolve) => {
      const answer = (value) => {
        dialog.close();
        dialog.remove();
        resolve(value);
      };
      for (const [label, value] of answers) {
        const button = doc.createElement('button');
        button.type = 'button';
        button.textContent = label;
        button.addEventListener('click', () => answer(value));
        row.append(button);
      }
      // Escape answers as the last button does ("Нет", or the one "OK").
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        answer(answers[answers.length - 1][1]);
      });
      doc.body.append(dialog);
      dialog.showModal();
      row.firstChild.focus();
    });
  }
}
