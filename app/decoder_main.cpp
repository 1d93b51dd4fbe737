// image-decoder: the helper the game starts to decode an image file from outside, alone in its process.
#include "engine/render/DecoderProcess.h"

int main(int argc, char** argv) {
    return engine::DecoderProcess::serve(argc, argv);
}
