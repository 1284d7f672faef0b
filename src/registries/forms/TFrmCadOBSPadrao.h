#pragma once

#include "registries/StandardNoteRules.h"
#include "ui/forms/TKvRegistryForm.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kv::registries {

// Standard invoice notes (OBSERVACAO_PADRAO): a title and up to ten lines,
// typed in a fixed-width memo within the line and column limits of the
// configuration of the revenue and expense registry company.
class TFrmCadOBSPadrao : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFrmCadOBSPadrao(QWidget* parent = nullptr);

    QLineEdit* DBEdTitulo = nullptr;
    QPlainTextEdit* MeObservacao = nullptr;
    QLabel* LbLinha = nullptr;
    QLabel* LbColuna = nullptr;
    db::DataSet* QuOBSPadrao = nullptr;

    const StandardNoteRules::Limites& limites() const { return limites_; }
    // The memo's lines as they will be stored.
    QStringList linhasDigitadas() const;

protected:
    bool validar() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualizarPosicao();
    StandardNoteRules::Limites limites_;
};

}  // namespace kv::registries
