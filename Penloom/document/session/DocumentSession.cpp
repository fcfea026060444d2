#include "Penloom/document/session/DocumentSession.h"

#include "Penloom/document/session/PackagePaths.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/export/writers/DocumentThumbnail.h"
#include "Penloom/foundation/Localization.h"

#include <algorithm>

namespace penloom {
namespace fs = std::filesystem;

DocumentSession::DocumentSession(std::shared_ptr<PenloomDocument> document, std::optional<fs::path> path,
                                 DocumentPresenter& presenter)
    : document_(std::move(document)), path_(std::move(path)), destination_(path_), presenter_(presenter),
      savedContent_(currentContent()), documentConnection_(document_->changed.connect([this] { changed.emit(); })) {
    selection_.selectFirstLayer(document_->model().layers);
    if (path_)
        RecentDocuments::note(*path_);
}

std::string DocumentSession::displayName() const {
    return path_ ? path_->filename().string() : localizedString("Document.untitled");
}

// Comparing values, unlike counting undo steps, also sees edits that cannot be undone and those made during a save.
bool DocumentSession::isModified() const {
    const PenloomDocumentModel& model = document_->model();
    return model.page != savedContent_.page ||
           !std::ranges::equal(model.layers, savedContent_.layers, &LayerAttributes::isIdentical, &Layer::attributes);
}

void DocumentSession::save(Completion completion) {
    if (destination_)
        write(*destination_, std::move(completion));
    else
        saveAs(std::move(completion));
}

void DocumentSession::saveAs(Completion completion) {
    presenter_.chooseSaveLocation(withPackageExtension(displayName()),
                                  [this, completion = std::move(completion)](const std::optional<fs::path>& path) {
                                      if (path)
                                          write(resolvedPackagePath(*path), completion);
                                      else if (completion)
                                          completion(false);
                                  });
}

void DocumentSession::confirmClose(Completion completion) {
    // Asking again after a save catches what was edited while it ran.
    const Completion afterSave = [this, completion](bool saved) {
        if (saved)
            confirmClose(completion);
        else
            completion(false);
    };
    if (isSaving()) {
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

void DocumentSession::write(const fs::path& path, Completion completion) {
    const auto content = std::make_shared<Content>();
    document_->save(path, DocumentThumbnail::pdfData, [this, path, content, completion = std::move(completion),
                           lifetime = lifetime_](const std::optional<std::string>& failure) {
        if (lifetime.isCancelled())
            return;
        didWrite(path, std::move(*content), failure);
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
        savedContent_ = std::move(content);
        path_ = path;
        RecentDocuments::note(path);
    }
    if (!isSaving())
        destination_ = path_;
    changed.emit();
}

}  // namespace penloom
