#pragma once
// Minimal stand-in for the wardrobe catalogue until the avatars are built: it registers itself
// and holds no clothing items yet.
class ClothingCatalogue {
public:
    ClothingCatalogue();
    ~ClothingCatalogue();

    void Clear() { itemCount_ = 0; }
    int GetItemCount() const { return itemCount_; }

private:
    int itemCount_ = 0;
};

ClothingCatalogue* GetClothingCatalogue();
