#pragma once
// Pictures the client makes itself instead of shipping files: the default profile pictures and
// the like button's faces, drawn from colour emoji on a plain square.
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

}  // namespace vg
