/*
 * Records quads and meshes in two vectors, with batches that point into them by index and keep the
 * order of drawing. Each new entry goes through extend first, while the vector's size is still
 * that entry's index.
 */
#include "stage/draw/DrawList.h"

#include <utility>

namespace stage {

void DrawList::add(const Quad& quad, Texture* texture, ClipId clip) {
    extend(Batch::Kind::Quads, clip, texture, quads_.size(), 1);
    quads_.push_back(quad);
}

void DrawList::add(PlacedMesh mesh, ClipId clip) {
    extend(Batch::Kind::Meshes, clip, nullptr, meshes_.size(), 1);
    meshes_.push_back(std::move(mesh));
}

void DrawList::append(DrawList& other) {
    for (const Batch& batch : other.batches_) {
        // The vectors grow only after the loop, so their sizes are fixed offsets: with 3 quads
        // here, a batch that starts at 2 in `other` starts at 5.
        const std::size_t offset = batch.kind == Batch::Kind::Quads ? quads_.size() : meshes_.size();
        extend(batch.kind, batch.clip, batch.texture, offset + batch.first, batch.count);
    }
    quads_.insert(quads_.end(), other.quads_.begin(), other.quads_.end());
    meshes_.insert(meshes_.end(), other.meshes_.begin(), other.meshes_.end());
    other.clear();
}

void DrawList::clear() {
    batches_.clear();
    quads_.clear();
    meshes_.clear();
}

void DrawList::extend(Batch::Kind kind, ClipId clip, Texture* texture, std::size_t first, std::size_t count) {
    Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (last && last->kind == kind && last->clip == clip && last->texture.get() == texture) {
        // `first` can be ignored, because new entries directly follow those of the last batch.
        last->count += count;
    } else {
        batches_.push_back({kind, clip, texture, first, count});
    }
}

}  // namespace stage
