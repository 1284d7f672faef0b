#pragma once

namespace kv::ui {

// Page navigation shared by the previews: a page count and the current page
// (1-based; 0 pages still show page 1).
class PageModel {
public:
    void reset(int count)
    {
        count_ = count < 0 ? 0 : count;
        current_ = 1;
    }
    // A count that grows (pages still being laid out): the current page stays.
    void setCount(int count)
    {
        count_ = count < 0 ? 0 : count;
        if (current_ > count_)
            current_ = count_ > 0 ? count_ : 1;
    }
    int count() const { return count_; }
    int current() const { return current_; }
    void first() { current_ = 1; }
    void last() { current_ = count_ > 0 ? count_ : 1; }
    // False when already at the end.
    bool next()
    {
        if (current_ >= count_)
            return false;
        ++current_;
        return true;
    }
    bool previous()
    {
        if (current_ <= 1)
            return false;
        --current_;
        return true;
    }
    void go(int page)
    {
        if (page >= 1 && page <= count_)
            current_ = page;
    }

private:
    int count_ = 0;
    int current_ = 1;
};

// Font-size zoom of the text previews: 6 to 14 points in steps of 2.
class TextZoom {
public:
    static constexpr int minimo = 6;
    static constexpr int maximo = 14;
    int size() const { return size_; }
    bool canZoomIn() const { return size_ < maximo; }
    bool canZoomOut() const { return size_ > minimo; }
    void zoomIn()
    {
        if (canZoomIn())
            size_ += 2;
    }
    void zoomOut()
    {
        if (canZoomOut())
            size_ -= 2;
    }
    // "Zoom.: 5%" .. "Zoom.: 100%".
    static const char* texto(int size)
    {
        switch (size) {
        case 6:
            return "Zoom.: 5%";
        case 8:
            return "Zoom.: 25%";
        case 10:
            return "Zoom.: 50%";
        case 12:
            return "Zoom.: 75%";
        case 14:
            return "Zoom.: 100%";
        default:
            return "Zoom";
        }
    }

private:
    int size_ = 8;
};

}  // namespace kv::ui
