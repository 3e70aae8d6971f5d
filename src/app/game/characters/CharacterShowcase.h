#pragma once
// Plays one chosen animation on every character of the Characters scene (and the nearest of their
// own on the monsters), again and again, and shows them all in one view or each row in its own. NextAnimation and
// NextView step through the choices; the labels follow.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/ui/Text.h"

namespace thornvale {

class CharacterShowcase : public engine::Component {
public:
    // Where an object stands and how large it is drawn; scale 0 hides it.
    struct Placement {
        engine::Vector2 At;
        float Scale = 1;
    };
    // A character, the view it shows while all views are on show (-1: the view chosen), and its
    // places with all views on show and with one.
    struct Member {
        engine::Handle<engine::Character> Character;
        int View = -1;
        Placement All;
        Placement One;
    };
    // A monster and its places; it faces left with all views on show.
    struct Beast {
        engine::Handle<engine::Monster> Monster;
        Placement All;
        Placement One;
    };
    // Scenery shown only with all views on show, or only with one.
    struct Backdrop {
        engine::Handle<engine::GameObject> Object;
        bool ForAll = true;
    };

    static const std::vector<std::string>& Animations();

    // A caption on the canvas at a place of the stage, in world units.
    struct Caption {
        engine::Handle<engine::GameObject> Object;
        engine::Vector2 At;
    };

    std::vector<Member> Members;
    std::vector<Beast> Beasts;
    std::vector<Backdrop> Backdrops;
    std::vector<Caption> Captions;
    // The parent of the characters and their backdrops, shrunk to fit a narrow screen: Width world
    // units of it must show.
    engine::Handle<engine::GameObject> Stage;
    float Width = 17;
    engine::Handle<engine::Text> AnimationLabel;
    engine::Handle<engine::Text> ViewLabel;

    void NextAnimation();
    void NextView();
    const std::string& Animation() const { return Animations()[_animation]; }
    // The monsters' clip nearest to the chosen animation.
    std::string MonsterAnimation() const;
    // "All" or a view's name.
    std::string ViewName() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    void Fit();
    void PlayMonster(engine::Monster& monster) const;

    int _animation = 0;
    // 0 shows every member's own view; 1..4 the views Right, Left, Front, Back for all.
    int _view = 0;
    float _pause = 0;
};

}  // namespace thornvale
