// Drawing of the grid items: graves, craters, ladders, vases, the garden's items and the rest.
#include "game/objects/GridItem.h"

void GridItem::DrawGridItem(Kova::Graphics* g) { Draw(g); }
void GridItem::DrawGridItemOverlay(Kova::Graphics*) {}
