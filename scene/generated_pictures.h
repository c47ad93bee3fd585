#pragma once
// Pictures the client makes itself instead of shipping files: the default profile pictures and
// the like button's faces, drawn from colour emoji on a plain square; the marks of right, wrong and
// a winning line, drawn as shapes.
#include <cstdint>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/math.h"
#include "platform/ui/sprite.h"

namespace vg {

// A size x size picture filled with `background` (transparent when its alpha is 0) with the emoji
// centred on it at `emojiFraction` of the size. It is made when it is drawn and held only while a
// shown frame holds it; the panels that ask for the same picture share one.
TextureRef MakeEmojiPicture(const std::string& emoji, Color background, int size,
                            float emojiFraction, std::string name);

TextureRef DefaultMalePicture();
TextureRef DefaultFemalePicture();
Sprite LikeSprite();    // a filled heart
Sprite UnlikeSprite();  // an outlined heart

// Round badges that tell right from wrong by their shape, whatever colours a player sees: a light
// disc with a dark tick, or with a dark cross.
Sprite RightMarkSprite();
Sprite WrongMarkSprite();
// The same badge drawn over a picture's straight-alpha RGBA pixels, centred at (cx, cy), in pixels.
void DrawMark(bool right, std::uint8_t* rgba, int width, int height, float cx, float cy,
              float radius);
// A light outline of a rounded square, drawn around a box of the winning line.
Sprite WinningFrameSprite();

}  // namespace vg
