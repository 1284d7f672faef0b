#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace kv::registries {

// A list of codes picked one by one for a report filter: a code edit with a
// search (button or F2), "Adicionar" and "Remover". Entries read "code-description".
class CodeListFrame : public QWidget {
    Q_OBJECT
public:
    // `pesquisar` runs the search and returns "code-description" (empty when cancelled).
    CodeListFrame(const QString& titulo, std::function<QString()> pesquisar, QWidget* parent = nullptr);

    QLineEdit* edCodigo = nullptr;
    QToolButton* spPesquisa = nullptr;
    QListWidget* lbLista = nullptr;

    void adicionar(const QString& entrada);
    // The code part of every entry, in order.
    QStringList codigos() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisar();
    std::function<QString()> pesquisar_;
};

}  // namespace kv::registries
