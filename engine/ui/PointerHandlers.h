#pragma once
// The pointer events a component can take: implement the interface and the event system calls it
// on the component's object (or the nearest ancestor that implements it). Only components that are
// enabled on active objects are called.
#include "engine/ui/PointerEventData.h"

namespace engine {

// clang-format off
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEventData& e) = 0; };
// Released over the same object that took the press, without a drag in between.
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEventData& e) = 0; };
// A press landed on an object that could be dragged (before the drag threshold is passed).
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void onInitializePotentialDrag(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void onDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void onScroll(PointerEventData& e) = 0; };
// clang-format on

}  // namespace engine
