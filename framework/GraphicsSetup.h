// Renderer frame and set-up entry points; they live with the vertex batch.
#pragma once

#include "framework/VertexBatch.h"
