#pragma once
// The live component of a kind that a scene has one of, as T::Instance: set when a T is created,
// cleared when that T is freed unless another T has taken the place meanwhile. A T passes itself:
//     class Menu : public BaseInterface, public SceneSingleton<Menu> {
//     public:
//         Menu() : SceneSingleton(this) {}

namespace thornvale {

template <class T>
class SceneSingleton {
public:
    static inline T* Instance = nullptr;

    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;

protected:
    explicit SceneSingleton(T* self) : _self(self) { Instance = self; }
    ~SceneSingleton() {
        if (Instance == _self) Instance = nullptr;
    }

private:
    // Kept as given: the T part is gone by the time this destructor runs.
    T* _self;
};

}  // namespace thornvale
