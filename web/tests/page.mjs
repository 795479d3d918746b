// Opening the page and reading what it shows.
import { expect } from '@playwright/test';

export async function OpenPage(page, url = '/') {
  await page.goto(url);
  await expect(page.locator('html')).toHaveAttribute('data-ready', 'true');
}

export async function ShownReadouts(page) {
  return page.evaluate(() => ['position1_0', 'position1_1', 'position1_2', 'position1_3', 'position1_4', 'position1_5',
    'exValue_0', 'exValue_1'].map((id) => document.getElementById(id).textContent));
}

// The canvas's pixels as RGBA bytes, and its size.
export async function CanvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('graph');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  });
  return { width, height, bytes: Buffer.from(base64, 'base64') };
}
