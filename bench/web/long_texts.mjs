// A megabyte of text of each kind in a field, then "Ausrechnen": the time until the page has
// answered, held against a plain page with one field and a button in the browser's own font
// (goal: at most twice its time). Chromium lays out a long line whose characters change between
// two fonts far more slowly than one in a single font.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { calculate, field, openForm, output } from '../../tests/web/browser.mjs';
import { median } from './stats.mjs';

const characters = 1_000_000;
const texts = [
  { name: 'digits', unit: '7' },
  { name: 'Latin letters the font holds', unit: 'a' },
  { name: 'Cyrillic', unit: 'ж' },
  { name: 'CJK', unit: '中' },
  { name: 'punctuation ‹', unit: '‹' },
  { name: 'punctuation €', unit: '€' },
  { name: 'a‹ mixed', unit: 'a‹' },
  { name: 'aж mixed', unit: 'aж' },
  { name: '1€ mixed', unit: '1€' },
];
const runs = 3;

const plainPage = '<!doctype html><html lang="de"><meta charset="utf-8"><title>Feld</title>' +
  '<input id="Edit1"><button type="button" id="Button1">Ausrechnen</button><textarea id="_out">' +
  '</textarea><script src="plain-field.js"></script></html>';
const plainScript = `document.getElementById('Button1').addEventListener('click', function () {
  document.getElementById('_out').value = 'I:' + document.getElementById('Edit1').value.length;
});`;

// From putting the text into the field to the first frame after the click's answer.
async function answerTime(page, fieldLocator, button, outputLocator, text) {
  const start = Date.now();
  await fieldLocator.fill(text, { timeout: 300000 });
  await button.click({ timeout: 300000 });
  await outputLocator.evaluate((area) => new Promise((done) => {
    // The listing, or the error box for digits that make no 32-bit number.
    const answered = () => area.value.startsWith('I:') || document.querySelector('dialog[open]');
    const wait = () => (answered() ? requestAnimationFrame(() => setTimeout(done)) : setTimeout(wait));
    wait();
  }));
  return Date.now() - start;
}

export async function measureLongTexts(browser, server, folder) {
  writeFileSync(join(folder, 'plain-field.html'), plainPage);
  writeFileSync(join(folder, 'plain-field.js'), plainScript);
  console.log(`A field holding ${characters} characters, then "Ausrechnen" (ms from filling the ` +
    `field to the frame after the answer, median of ${runs}):`);
  for (const { name, unit } of texts) {
    const text = unit.repeat(characters / unit.length);
    const times = { page: [], plain: [] };
    for (let run = 0; run < runs; ++run) {
      const { page, context } = await openForm(browser, `${server.url}tamvelo.html`,
        { serviceWorkers: 'block' });
      times.page.push(await answerTime(page, field(page, 'Edit1'), calculate(page), output(page),
        text));
      await context.close();
      const plainContext = await browser.newContext();
      const plain = await plainContext.newPage();
      await plain.goto(`${server.url}plain-field.html`);
      times.plain.push(await answerTime(plain, plain.locator('#Edit1'), plain.locator('#Button1'),
        plain.locator('#_out'), text));
      await plainContext.close();
    }
    const ratio = median(times.page) / median(times.plain);
    console.log(`  ${name.padEnd(30)} page ${String(median(times.page)).padStart(6)}, plain ` +
      `field ${String(median(times.plain)).padStart(6)}: ${ratio.toFixed(2)}x (goal <= 2)`);
  }
}
