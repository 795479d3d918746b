#pragma once

// Marks a text the learner reads or hears. The text is the Japanese original;
// the window shows or speaks its translation into the chosen language, found
// by `context` and the original itself, so marking changes nothing here.
#define MIRELKA_TEXT(context, text) text
