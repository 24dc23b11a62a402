// The least cursor object and preview.
#include "game/objects/CursorObject.h"

void CursorObject::Update() { ++mUpdates; }

void CursorPreview::Update() { ++mUpdates; }
