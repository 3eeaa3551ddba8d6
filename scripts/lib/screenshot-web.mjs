// Photographs the real page after solving the 1/2/3 system, in the engine TAMVELO_WEB_ENGINE
// names (tests/web/browser.mjs): `node screenshot-web.mjs FILE WIDTHxHEIGHT`, the page's viewport.
import {
  calculate, fill, launchBrowser, oneTwoThree, openForm, serve,
} from '../../tests/web/browser.mjs';

const [file, size] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const server = await serve();
const browser = await launchBrowser();
try {
  const { page } = await openForm(browser, `${server.url}tamvelo.html`, { viewport: { width, height } });
  await fill(page, oneTwoThree);
  await calculate(page).click();
  // The listing and the font drawn: WebKit's driver photographs only what has been painted.
  await page.evaluate(async () => {
    await document.fonts.ready;
    await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
  });
  await page.screenshot({ path: file });
} finally {
  await browser.close();
  await server.close();
}
