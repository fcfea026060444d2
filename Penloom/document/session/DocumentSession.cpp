/*
 * Carries one document through saving and closing, with questions and saves that answer later
 * through callbacks. `path_` is where the package last landed, while `destination_` is where the
 * latest started save is heading; the two part only while saves run. A save passes from `save` or
 * `saveAs` to `write`, which records the content it starts with, and ends in `didWrite`, which
 * makes that content the measure for `isModified`. The sessions share a list through which each
 * keeps off the others' packages.
 */
#include "Penloom/document/session/DocumentSession.h"

#include "Penloom/document/session/PackagePaths.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/foundation/Localization.h"

#include <algorithm>

namespace penloom {
namespace fs = std::filesystem;
namespace {

/// Every live session, so that two never take the same package. Main thread only.
std::vector<const DocumentSession*>& liveSessions() {
    static std::vector<const DocumentSession*> sessions;
    return sessions;
}

}  // namespace

// `destination_` and `savedContent_` are initialised from `path_` and `document_`, so the class
// must declare those first. The content at hand counts as saved, so a new session starts
// unmodified. The presenter is held by reference and must outlive the session.
DocumentSession::DocumentSession(std::shared_ptr<PenloomDocument> document, std::optional<fs::path> path,
                                 DocumentPresenter& presenter, ThumbnailDrawing drawThumbnail)
    : document_(std::move(document)), path_(std::move(path)), destination_(path_), presenter_(presenter),
      drawThumbnail_(std::move(drawThumbnail)), savedContent_(currentContent()),
      documentConnection_(document_->changed.connect([this] { changed.emit(); })) {
    selection_.selectFirstLayer(document_->model().layers);
    if (path_) {
        knownStamp_ = PackageStamp::of(*path_);
        RecentDocuments::note(*path_);
    }
    liveSessions().push_back(this);
}

DocumentSession::~DocumentSession() {
    // The callbacks of a running save and of the overwrite question hold copies of this token and
    // check it before they touch the session.
    lifetime_.cancel();
    std::erase(liveSessions(), this);
}

std::string DocumentSession::displayName() const {
    return path_ ? path_->filename().string() : localizedString("Document.untitled");
}

// Comparing values, unlike counting undo steps, also sees edits that cannot be undone and those made during a save.
bool DocumentSession::isModified() const {
    // Layers are compared in order, so swapping two different layers counts as a change and
    // swapping them back undoes it.
    const PenloomDocumentModel& model = document_->model();
    return model.page != savedContent_.page ||
           !std::ranges::equal(model.layers, savedContent_.layers, &LayerAttributes::isIdentical, &Layer::attributes);
}

void DocumentSession::save(Completion completion) {
    // Uses `destination_`, not `path_`: while a save from a to b still runs, another save goes to
    // b as well.
    if (!destination_)
        return saveAs(std::move(completion));
    if (!wasChangedElsewhere(*destination_))
        return write(*destination_, std::move(completion));
    presenter_.askToOverwriteChangedPackage(
        displayName(),
        [this, path = *destination_, completion = std::move(completion), lifetime = lifetime_](bool overwrites) {
            if (lifetime.isCancelled())
                return;
            if (overwrites)
                write(path, completion);
            else if (completion)
                completion(false);
        });
}

void DocumentSession::saveAs(Completion completion) {
    const SaveRefusalCheck refusal = [this, lifetime = lifetime_](const fs::path& place) -> std::optional<SaveRefusal> {
        if (lifetime.isCancelled())
            return std::nullopt;
        return refusalOf(resolvedPackagePath(place));
    };
    const auto answer = [this, completion = std::move(completion)](const std::optional<fs::path>& chosen) {
        // Resolved as in the refusal check, so the place that is checked is the place that is
        // written.
        const auto path = chosen ? std::optional(resolvedPackagePath(*chosen)) : std::nullopt;
        // Another window may have taken the place while the user was asked about replacing what is there.
        const std::optional<SaveRefusal> refused = path ? refusalOf(*path) : std::nullopt;
        // A refusal falls through to `completion(false)`, as cancelling does; only a started write
        // takes the completion along.
        if (refused)
            presenter_.showError(refused->summary, refused->reason);
        else if (path)
            return write(*path, completion);
        if (completion)
            completion(false);
    };
    presenter_.chooseSaveLocation(withPackageExtension(displayName()), refusal, answer);
}

std::optional<SaveRefusal> DocumentSession::refusalOf(const fs::path& package) const {
    if (!isTakenByAnotherSession(package))
        return std::nullopt;
    return SaveRefusal{.summary = localizedFormat("Document.Error.save%@", package.filename().string()),
                       .reason = localizedString("Document.Error.openElsewhere")};
}

// Answers true when the window may close. `completion` must be callable here, while `save` also
// takes an empty one.
void DocumentSession::confirmClose(Completion completion) {
    // Asking again after a save catches what was edited while it ran.
    const Completion afterSave = [this, completion](bool saved) {
        if (saved)
            confirmClose(completion);
        else
            completion(false);
    };
    if (isSaving()) {
        // Parked until the last running save ends; the callback in `write` then calls it with that
        // save's result.
        afterSaves_ = afterSave;
    } else if (isModified()) {
        presenter_.askToSaveChanges(displayName(), [this, completion, afterSave](SaveChoice choice) {
            if (choice == SaveChoice::save)
                save(afterSave);
            else
                completion(choice == SaveChoice::discard);
        });
    } else {
        completion(true);
    }
}

DocumentSession::Content DocumentSession::currentContent() const {
    Content content{.page = document_->model().page};
    for (const LayerPtr& layer : document_->model().layers)
        content.layers.push_back(layer->attributes());
    return content;
}

bool DocumentSession::isTakenByAnotherSession(const fs::path& path) const {
    return std::ranges::any_of(liveSessions(), [&](const DocumentSession* session) {
        // A session saving from a to b holds both: a until the save succeeds, b from its start.
        return session != this && (session->path_ == path || session->destination_ == path);
    });
}

bool DocumentSession::wasChangedElsewhere(const fs::path& path) const {
    // While a save of this session runs, the package on disk is on its way to being this session's own.
    if (isSaving() || path != path_)
        return false;
    const std::optional<PackageStamp> stamp = PackageStamp::of(path);
    // Without a stamp there is nothing to overwrite knowingly, so the save goes ahead without a
    // question.
    return stamp && stamp != knownStamp_;
}

void DocumentSession::write(const fs::path& path, Completion completion) {
    // Shared because the callback is handed over before the content is known. The callback must
    // run after `write` has returned, or it would find the content empty and the save not yet
    // counted.
    const auto content = std::make_shared<Content>();
    document_->save(path, drawThumbnail_,
                    [this, path, content, completion = std::move(completion),
                     lifetime = lifetime_](const std::optional<std::string>& failure) {
                        if (lifetime.isCancelled())
                            return;
                        didWrite(path, std::move(*content), failure);
                        // Emptied before it is called, since the parked step may call
                        // `confirmClose` again and park a new one.
                        const Completion waiting = isSaving() ? nullptr : std::exchange(afterSaves_, nullptr);
                        for (const Completion& each : {completion, waiting})
                            if (each)
                                each(!failure);
                    });
    *content = currentContent();  // only now: starting a save may give assets new identities
    destination_ = path;
    ++runningSaves_;
    changed.emit();
}

void DocumentSession::didWrite(const fs::path& path, Content content, const std::optional<std::string>& failure) {
    --runningSaves_;
    if (failure) {
        presenter_.showError(localizedFormat("Document.Error.save%@", path.filename().string()), *failure);
    } else {
        // This is the content from the start of the save, so edits made while it ran still count
        // as modified.
        savedContent_ = std::move(content);
        path_ = path;
        // Taken after the write, so that the next save does not mistake this one for somebody
        // else's.
        knownStamp_ = PackageStamp::of(path);
        RecentDocuments::note(path);
    }
    if (!isSaving())
        destination_ = path_;
    changed.emit();
}

}  // namespace penloom
