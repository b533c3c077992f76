/*
 * Runs Dear ImGui on the game window's SDL renderer. attach() creates the context and sets two
 * hooks on the window: handleEvent() shows events to ImGui and answers whether they are kept from
 * the game, and drawFrame() draws the Gui items and the developer overlay before each present.
 * context_ is the sign of being attached: it is null before attach(), after a failed start and
 * after detach(). The hooks hold a pointer to this object, so they have to be cleared before it
 * goes.
 */
#include "engine/sdl/SdlImgui.h"

#include <SDL.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Gui.h"
#include "imgui_impl_sdl.h"
#include "imgui_impl_sdlrenderer.h"

namespace cubby::sdl {

namespace {

/// The size Gui's texts are drawn at, in logical pixels (the panels' rectangles are sized for
/// a small font).
constexpr float kGuiFontSize = 13;

// Needs a current ImGui context, because GetColorU32 also multiplies in the style's global alpha.
ImU32 rgba(float r, float g, float b, float a) {
    return ImGui::GetColorU32(ImVec4(r, g, b, a));
}

// Mouse motion is left out on purpose of the test in handleEvent(): the game keeps getting pointer
// moves even while the overlay has the buttons and the wheel.
bool isMouseEvent(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL;
}

// Draws one object and, by recursion, its children. The tree node's identity comes from the pushed
// id and not from the label, so two objects with the same name open separately and a changed label
// does not fold the node.
void drawObject(const OverlayObject& o) {
    ImGui::PushID(static_cast<int>(o.id));
    if (o.dimmed)
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The label goes through "%s" so that a percent sign in an object's name is not read as a
    // format.
    bool open = ImGui::TreeNode("##object", "%s", o.label.c_str());
    // Popped before the children are drawn: each child is dimmed by its own flag, not by its
    // parent's.
    if (o.dimmed) ImGui::PopStyleColor();
    if (open) {
        for (const std::string& line : o.components) ImGui::BulletText("%s", line.c_str());
        for (const OverlayObject& child : o.children) drawObject(child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

}  // namespace

SdlImgui::~SdlImgui() {
    detach();
}

// The hooks are set last, so a failed start leaves the window untouched. A second call while
// attached returns false and changes nothing.
bool SdlImgui::attach(SdlWindow& window) {
    if (context_ || !window.sdlWindow() || !window.sdlRenderer()) return false;
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini left in the player's folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6;
    std::filesystem::path font = Assets::fileOf("fonts/DejaVuSans-Bold.ttf");
    std::error_code ec;
    // This size is the one the overlay's text uses; the Gui items draw the same font at
    // kGuiFontSize times the window's scale.
    if (std::filesystem::exists(font, ec))
        io.Fonts->AddFontFromFileTTF(font.string().c_str(), 15);
    else
        Log::line("The developer overlay uses ImGui's own font: " + font.string() + " is missing.");
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window.sdlWindow()) ||
        !ImGui_ImplSDLRenderer_Init(window.sdlRenderer())) {
        Log::line(
            "The debug panels and the developer overlay are off: ImGui could not start on this "
            "renderer.");
        ImGui::DestroyContext(context_);
        context_ = nullptr;
        return false;
    }
    window_ = &window;
    window.onEvent = [this](const SDL_Event& e) { return handleEvent(e); };
    window.beforePresent = [this] { drawFrame(); };
    return true;
}

// May be called repeatedly or without attach(). The hooks go first so that no event or frame
// reaches a dying context; the two backends keep their state in the context, so they are shut down
// while it is current and before it is destroyed.
void SdlImgui::detach() {
    if (!context_) return;
    if (window_) {
        window_->onEvent = nullptr;
        window_->beforePresent = nullptr;
    }
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    context_ = nullptr;
    window_ = nullptr;
}

bool SdlImgui::handleEvent(const SDL_Event& e) {
    // ImGui sees every event, including those the game will get, so that its mouse position and
    // WantCaptureMouse stay up to date.
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (!isMouseEvent(e)) return false;  // keys (F1 among them) always reach the game
    if (e.type == SDL_MOUSEBUTTONUP) {
        // A release follows its press. Pressed on the game and let go over the overlay, it goes to
        // the game, which would otherwise hold the press on; pressed on the overlay, it stays
        // there while the overlay is shown.
        bool keep = !gameHasButton_;
        gameHasButton_ = false;
        return keep && Gui::developerOverlay();
    }
    // Only the overlay's own window takes the mouse; the Gui panels are pressed by the game.
    bool take = Gui::developerOverlay() && ImGui::GetIO().WantCaptureMouse;
    if (e.type == SDL_MOUSEBUTTONDOWN && !take) gameHasButton_ = true;
    return take;
}

void SdlImgui::drawFrame() {
    unsigned long long now = SDL_GetPerformanceCounter();
    // Zero means no earlier frame, so the first call only sets the starting point. The time is
    // taken before the early return below, so the overlay has recent frame times the moment it is
    // opened.
    if (lastCounter_)
        frameTimes_.add(static_cast<float>(static_cast<double>(now - lastCounter_) /
                                           static_cast<double>(SDL_GetPerformanceFrequency())));
    lastCounter_ = now;
    if (Gui::items().empty() && !Gui::developerOverlay()) return;

    SDL_Renderer* r = window_->sdlRenderer();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Must run while the renderer's logical size is still set, since it turns logical positions
    // into window ones through it.
    drawGuiItems();
    if (Gui::developerOverlay()) drawOverlay();
    ImGui::Render();
    // ImGui draws in the window's own coordinates: lift the letterboxed logical size while it
    // does, then put it back for the game's next frame.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderSetLogicalSize(r, lw, lh);
}

// Paints the items only; nothing here decides whether a button was pressed.
void SdlImgui::drawGuiItems() {
    SDL_Renderer* r = window_->sdlRenderer();
    auto toWindow = [r](float x, float y) {
        int wx = 0, wy = 0;
        SDL_RenderLogicalToWindow(r, x, y, &wx, &wy);
        return ImVec2(static_cast<float>(wx), static_cast<float>(wy));
    };
    ImVec2 o = toWindow(0, 0), unit = toWindow(100, 100);
    // Measured over 100 units because window positions are whole pixels: at a scale of 1.5 this
    // gives 150 / 100, while a single unit would round to 1 or 2. Subtracting o.x takes out the
    // letterbox bar's offset.
    float scale = (unit.x - o.x) / 100.0f;
    // The background list lies under ImGui's windows, so the overlay covers the panels.
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    float size = kGuiFontSize * scale;
    ImVec2 mouse = ImGui::GetIO().MousePos;
    for (const GuiItem& item : Gui::items()) {
        ImVec2 p0 = toWindow(item.rect.x, item.rect.y);
        ImVec2 p1 = toWindow(item.rect.x + item.rect.w, item.rect.y + item.rect.h);
        ImVec2 textSize =
            font->CalcTextSizeA(size, FLT_MAX, item.rect.w * scale, item.text.c_str());
        // Text too long for its rectangle is cut at the edge. Each push needs the PopClipRect() at
        // the end of the loop.
        dl->PushClipRect(p0, p1, true);
        switch (item.kind) {
            case GuiItem::Kind::Label:
                // A dark copy one logical pixel right and down goes first, so white text stays
                // readable on a bright picture.
                dl->AddText(font, size, {p0.x + scale, p0.y + scale}, rgba(0, 0, 0, 0.6f),
                            item.text.c_str(), nullptr, p1.x - p0.x);
                dl->AddText(font, size, p0, rgba(1, 1, 1, 1), item.text.c_str(), nullptr,
                            p1.x - p0.x);
                break;
            case GuiItem::Kind::Box:
                dl->AddRectFilled(p0, p1, rgba(0.1f, 0.1f, 0.12f, 0.75f), 3 * scale);
                dl->AddText(font, size, {(p0.x + p1.x - textSize.x) / 2, p0.y + 2 * scale},
                            rgba(1, 1, 1, 1), item.text.c_str());
                break;
            case GuiItem::Kind::Button: {
                bool over =
                    mouse.x >= p0.x && mouse.x <= p1.x && mouse.y >= p0.y && mouse.y <= p1.y;
                // held comes with the item and wins over hovering, which is worked out here from
                // ImGui's mouse.
                ImGuiCol col = item.held ? ImGuiCol_ButtonActive
                               : over    ? ImGuiCol_ButtonHovered
                                         : ImGuiCol_Button;
                ImVec4 c = ImGui::GetStyleColorVec4(col);
                c.w = 0.95f;
                dl->AddRectFilled(p0, p1, ImGui::GetColorU32(c), 4 * scale);
                dl->AddRect(p0, p1, rgba(1, 1, 1, 0.5f), 4 * scale);
                dl->AddText(font, size,
                            {(p0.x + p1.x - textSize.x) / 2, (p0.y + p1.y - textSize.y) / 2},
                            rgba(1, 1, 1, 1), item.text.c_str());
                break;
            }
        }
        dl->PopClipRect();
    }
}

void SdlImgui::drawOverlay() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // FirstUseEver lets the player move and resize the window afterwards; with no ini file the
    // place lasts as long as the context. On a display 400 wide the width is min(440, 384) = 384,
    // leaving a margin of 8 on both sides.
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({std::min(440.0f, display.x - 16), display.y * 0.6f},
                             ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.88f);
    if (ImGui::Begin("Developer (F1)")) {
        for (const std::string& line : DeveloperOverlay::statusLines(frameTimes_))
            ImGui::TextUnformatted(line.c_str());
        // The tree is gathered only while this header is open; the store and the log below work
        // the same way.
        if (ImGui::CollapsingHeader("Scene tree", ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const OverlayScene& s : DeveloperOverlay::sceneTree()) {
                ImGui::PushID(s.handle);
                if (ImGui::TreeNodeEx("##scene", ImGuiTreeNodeFlags_DefaultOpen, "%s",
                                      s.title.c_str())) {
                    for (const OverlayObject& o : s.roots) drawObject(o);
                    ImGui::TreePop();
                }
                ImGui::PopID();
            }
        }
        if (ImGui::CollapsingHeader("Store", ImGuiTreeNodeFlags_DefaultOpen)) {
            auto entries = DeveloperOverlay::storeEntries();
            if (entries.empty())
                ImGui::TextDisabled("(empty)");
            else if (ImGui::BeginTable("store", 2,
                                       ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders)) {
                for (const auto& [k, v] : entries) {
                    ImGui::TableNextRow();
                    ImGui::TableSetColumnIndex(0);
                    ImGui::TextUnformatted(k.c_str());
                    ImGui::TableSetColumnIndex(1);
                    ImGui::TextUnformatted(v.c_str());
                }
                // Only called when BeginTable() returned true, as ImGui requires.
                ImGui::EndTable();
            }
        }
        if (ImGui::CollapsingHeader("Log")) {
            for (const std::string& l : DeveloperOverlay::logLines())
                ImGui::TextWrapped("%s", l.c_str());
        }
    }
    // Outside the if, because ImGui wants End() after every Begin(), even when the window is
    // collapsed.
    ImGui::End();
}

}  // namespace cubby::sdl
