#pragma once

class SceneObject;
class UIResult;

/// The result's four left parts, each filling `body`.
void BuildResultSheets(UIResult& result, SceneObject& body);
