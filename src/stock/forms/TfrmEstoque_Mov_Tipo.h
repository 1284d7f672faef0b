#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>

class QCheckBox;
class QLineEdit;

namespace kv::stock {

class GrupoOpcoesCampo;

// "Tipo de Movimentação de Estoque": one movement type at a time, found by
// the toolbar's search. A new type takes the next free number unless its
// code is typed; a code held by another type is refused on leaving it; only
// an inventory type may be "Final"; a type any movement uses is not deleted.
class TfrmEstoque_Mov_Tipo : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmEstoque_Mov_Tipo(QWidget* parent = nullptr);
    ~TfrmEstoque_Mov_Tipo() override;

    db::DataSet* cdsMovTipo = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QCheckBox* ckbNum = nullptr;
    QLineEdit* edtDescricao = nullptr;
    GrupoOpcoesCampo* RgTipo = nullptr;
    GrupoOpcoesCampo* dbrMovEstoque = nullptr;
    QCheckBox* dbckInventario = nullptr;

    // The type search (the search dialog by default): the chosen code.
    std::function<QString()> pesquisaTipo;

public slots:
    void ckbNumClick();
    void edtCodigoExit();
    void RgTipoClick(const QString& tipo);

protected:
    bool validar() override;
    bool podeExcluir() override;
    void novoRegistro() override;
    void antesDoPost(db::Transaction& t) override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;
    void mostrarFalhaExcluir(const QString& erro) override;

private:
    void estadoMudou();
    int codigoDigitado() const;

    int codigoEditado_ = 0;
    QVariant gravado_;
};

}  // namespace kv::stock
