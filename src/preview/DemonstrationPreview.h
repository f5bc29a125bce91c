#pragma once

class EffectInputs;
class WindowHost;
struct Demonstration;

// "预览效果" of an effect window: fetch the effect's finished demonstration into the window's code
// box, swap in the agent's shop address, and show it in the preview page. Every failure is silent:
// an unreachable server gives an empty module. A second click while the request runs is ignored.
void previewDemonstration(EffectInputs &page, const Demonstration &demonstration, const WindowHost &host);
