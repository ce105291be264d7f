#pragma once
// The pictures registered under a key, as the objects that draw them find them: nothing happens
// while there is no graphics object or no picture of that key.
class Image;

// The picture registered as `key`; null without graphics or without such a picture.
Image* FindPicture(const char* key);
// The picture registered as `key` at (x, y) with its own rectangle, centre and scale, unturned;
// nothing without it.
void DrawPicture(const char* key, float x, float y, float alpha = 1.0f, int blend = 1);
