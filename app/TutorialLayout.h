#pragma once
// The tutorial: its component, the panel on the in-level display that holds the finger (under
// the pause panel, so pausing covers it), the rotation hint (RotateHint) and the zoom hint
// (ZoomHint), and the templates of the finger and of the box highlight.
class Scene;

void BuildTutorial(Scene& scene);
