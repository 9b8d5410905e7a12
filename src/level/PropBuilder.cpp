/*
 * Turns prop templates and placements into scene objects that can be broken. BuildProp looks up
 * the template by kind and picks one of three builds: a single box with an effect tag, a collider
 * around visible pieces, or the oil barrel with hidden pieces and its own effects. The split props
 * need their root placed and turned before AddPieces runs, because the pieces' world positions are
 * worked out through it. BuildPooler works apart from the placements and takes its effects from
 * the pools list.
 */
#include "level/PropBuilder.hpp"

#include <string>

#include "level/Barrel.hpp"
#include "level/DestroyableObject.hpp"
#include "level/GasCan.hpp"
#include "level/Generator.hpp"
#include "level/GeometryBox.hpp"
#include "level/Vase.hpp"
#include "level/WoodenBox.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "sounds/GameClips.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "player/ObjectPooler.hpp"

namespace gv {
namespace {

BoxDef BoxAt(const std::string& name, const Vector3& centre, const Vector3& size, float yaw, const std::string& surface) {
  BoxDef box;
  box.name = name;
  box.position = centre;
  box.size = size;
  box.rotation = Vector3(0, yaw, 0);
  box.surface = surface;
  return box;
}

// A placement gives the middle of the prop's base, so the centre lies half a height above it: a
// prop 1.2 m tall placed at y = 0 is centred at y = 0.6.
Vector3 Centre(const PropPlacementDef& p, const PropTemplateDef& t) {
  return p.position + Vector3(0, t.size.y / 2, 0);
}

std::string NameOf(const PropPlacementDef& p) { return p.name.empty() ? PropKindName(p.kind) : p.name; }

// The pieces of a prop split along a grid, each a small box of its own, kinematic until set free.
// Shown pieces (the vase's, the box's) make the prop's look; hidden ones (the oil barrel's) appear
// when it bursts.
std::vector<Handle<Rigidbody>> AddPieces(GameObject* root, const PropTemplateDef& t, const std::string& name,
                                         float yaw, bool shown) {
  std::vector<Handle<Rigidbody>> parts;
  // The counts are cut down to whole numbers. A count of zero on an axis leaves the loops below
  // without a pass, and the prop gets no pieces.
  const int nx = static_cast<int>(t.pieces.x), ny = static_cast<int>(t.pieces.y), nz = static_cast<int>(t.pieces.z);
  const Vector3 piece(t.size.x / nx, t.size.y / ny, t.size.z / nz);
  int k = 0;
  for (int ix = 0; ix < nx; ++ix)
    for (int iy = 0; iy < ny; ++iy)
      for (int iz = 0; iz < nz; ++iz) {
        // The half step puts each centre in the middle of its cell: a width of 1 in 4 pieces gives
        // cells of 0.25, centred at -0.375, -0.125, 0.125 and 0.375.
        const Vector3 local(-t.size.x / 2 + piece.x * (ix + 0.5f), -t.size.y / 2 + piece.y * (iy + 0.5f),
                            -t.size.z / 2 + piece.z * (iz + 0.5f));
        GameObject* go = GameObject::Create(Cat(name, " piece ", ++k), root->transform(), shown);
        // The box takes a world position, so the local centre goes through the root's transform.
        // The yaw is passed as well, to turn each piece the same way as the prop.
        GeometryBox::AddTo(go, BoxAt(go->name, root->transform()->TransformPoint(local), piece, yaw, t.surface));
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = PropBuilder::kPieceMass;
        rb->isKinematic = true;
        if (shown) {
          // Shown in the intact prop: only drawn until it breaks (ShatteringProp switches them on).
          rb->SetEnabled(false);
          // The collider is used unchecked, so AddTo must have given the piece one.
          // ShatteringProp::Break enables it again together with the body.
          go->GetComponent<BoxCollider>()->SetEnabled(false);
        }
        parts.emplace_back(rb);
      }
  return parts;
}

// A looping effect emits 30 particles a second; a single one emits none over time and 20 in one
// burst. The one lifetime sets both the emission's duration and how long a particle lives.
ParticleSystem* AddParticles(GameObject* go, bool loop, float lifetime) {
  auto* particles = go->AddComponent<ParticleSystem>();
  particles->emission.loop = loop;
  particles->emission.rateOverTime = loop ? 30 : 0;
  particles->emission.burstCount = loop ? 0 : 20;
  particles->emission.duration = lifetime;
  particles->emission.startLifetime = lifetime;
  return particles;
}

GameObject* EffectBox(const PropPlacementDef& p, const PropTemplateDef& t, Transform* parent) {
  GameObject* go = GameObject::Create(NameOf(p), parent);
  GeometryBox::AddTo(go, BoxAt(go->name, Centre(p, t), t.size, p.yaw, t.surface));
  go->tag = "Breakable";
  return go;
}

template <class Kind>
Kind* AddBreakable(GameObject* go, const PropTemplateDef& t) {
  auto* prop = go->AddComponent<Kind>();
  // Both values are set so that the prop starts at full health; Kind must have the two fields.
  prop->maxHealth = prop->currentHealth = t.maxHealth;
  return prop;
}

GameObject* BuildShattering(const PropPlacementDef& p, const PropTemplateDef& t, Transform* parent) {
  GameObject* go = GameObject::Create(NameOf(p), parent);
  go->tag = "Breakable";
  go->transform()->SetPosition(Centre(p, t));
  go->transform()->SetEulerAngles(Vector3(0, p.yaw, 0));
  auto* collider = go->AddComponent<BoxCollider>();
  // The margin is added to the whole size, so 0.02 m leaves 0.01 m on each side of the pieces.
  collider->size = t.size + Vector3::one * PropBuilder::kColliderMargin;
  // Any kind but Vase becomes a WoodenBox here, so BuildProp must send only these two. The cast
  // gives both branches the same pointer type.
  ShatteringProp* prop = t.kind == PropKind::Vase ? static_cast<ShatteringProp*>(AddBreakable<Vase>(go, t))
                                                  : AddBreakable<WoodenBox>(go, t);
  prop->mainCollider = collider;
  prop->explosionForce = t.explosionForce;
  prop->explosionRadius = t.explosionRadius;
  prop->upwardModifier = t.upwardModifier;
  prop->shatteredParts = AddPieces(go, t, go->name, p.yaw, true);
  auto* sound = go->AddComponent<AudioSource>();
  // The sound has to wait for Break, which plays it.
  sound->playOnAwake = false;
  sound->clip = GameClips::Get(GameClips::kBreak);
  prop->breakableSound = sound;
  return go;
}

GameObject* BuildOilBarrel(const PropPlacementDef& p, const PropTemplateDef& t, Transform* parent) {
  GameObject* go = GameObject::Create(NameOf(p), parent);
  go->tag = "OilBarrel";
  go->transform()->SetPosition(Centre(p, t));
  go->transform()->SetEulerAngles(Vector3(0, p.yaw, 0));
  go->AddComponent<BoxCollider>()->size = t.size;
  auto* barrel = go->AddComponent<DestroyableObject>();
  barrel->explosionDelay = t.explosionDelay;
  barrel->explosionForce = t.explosionForce;
  barrel->explosionRadius = t.explosionRadius;
  // The look is a child of its own, apart from the root's collider and the pieces, so the barrel
  // can hold it through meshRenderer.
  GameObject* mesh = GameObject::Create("Mesh", go->transform());
  mesh->AddComponent<GeometryBox>()->box = BoxAt(go->name, Centre(p, t), t.size, p.yaw, t.surface);
  barrel->meshRenderer = mesh;
  barrel->destroyedParts = AddPieces(go, t, go->name, p.yaw, false);
  // The push is a choice of the placement, not of the template: two barrels of one kind can throw
  // their debris differently, or one may have no push at all.
  if (p.hasDebrisForce) {
    for (const Handle<Rigidbody>& part : barrel->destroyedParts) {
      auto* push = part->gameObject()->AddComponent<AddDestructionForce>();
      push->rb = part;
      push->forceDirection = p.debrisForce.forceDirection;
      push->forceStrength = p.debrisForce.forceStrength;
      push->upwardModifier = p.debrisForce.upwardModifier;
    }
  }
  // Both effects are created inactive and handed to the barrel, so neither shows while it is
  // intact.
  GameObject* fire = GameObject::Create("Fire", go->transform(), false);
  AddParticles(fire, true, 0.6f);
  barrel->FlamesEffect = fire;
  GameObject* blast = GameObject::Create("Explosion", go->transform(), false);
  blast->transform()->SetPosition(Centre(p, t));
  AddParticles(blast, false, 1.4f);
  barrel->explosionEffect = blast;
  return go;
}

}  // namespace

GameObject* PropBuilder::BuildProp(const PropsDef& props, const PropPlacementDef& p, Transform* parent) {
  const PropTemplateDef* t = props.Find(p.kind);
  // A missing template costs just this prop: the warning names it and Build goes on with the next
  // placement.
  if (!t) {
    Log::Warning(Cat("PropBuilder: no template of kind ", PropKindName(p.kind), " for \"", p.name, "\"; left out"));
    return nullptr;
  }
  switch (p.kind) {
    case PropKind::Barrel: {
      GameObject* go = EffectBox(p, *t, parent);
      AddBreakable<Barrel>(go, *t)->explosionEffectTag = t->effectTag;
      return go;
    }
    case PropKind::GasCan: {
      GameObject* go = EffectBox(p, *t, parent);
      auto* can = AddBreakable<GasCan>(go, *t);
      can->fireEffectTag = t->effectTag;
      can->fireDuration = t->fireDuration;
      return go;
    }
    case PropKind::Generator: {
      GameObject* go = EffectBox(p, *t, parent);
      AddBreakable<Generator>(go, *t)->sparksEffectTag = t->effectTag;
      return go;
    }
    case PropKind::Vase:
    case PropKind::WoodenBox: return BuildShattering(p, *t, parent);
    case PropKind::OilBarrel: return BuildOilBarrel(p, *t, parent);
  }
  // Reached only when the kind is none of the cases above, since each of them returns.
  return nullptr;
}

GameObject* PropBuilder::BuildPooler(const PropsDef& props, Transform* parent) {
  if (props.pools.empty()) return nullptr;
  GameObject* go = GameObject::Create("ObjectPooler", parent);
  auto* pooler = go->AddComponent<ObjectPooler>();
  for (const PropPoolDef& pool : props.pools) {
    ObjectPooler::Pool entry;
    entry.tag = pool.tag;
    entry.size = pool.size;
    // The template outlives this loop, so it captures copies of the pool's values and does not
    // depend on props afterwards. Its objects start inactive.
    entry.objectTemplate = [effect = pool.effect, lifetime = pool.lifetime, loop = pool.loop](Transform* under) {
      GameObject* object = GameObject::Create(effect, under, false);
      AddParticles(object, loop, lifetime);
      return object;
    };
    pooler->pools.push_back(std::move(entry));
  }
  return go;
}

void PropBuilder::Build(const PropsDef& props, const std::vector<PropPlacementDef>& placements, Transform* parent) {
  BuildPooler(props, parent);
  for (const PropPlacementDef& p : placements) BuildProp(props, p, parent);
}

}  // namespace gv
