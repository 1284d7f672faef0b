#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kv::stock {

class GrupoOpcoesCampo;

// "Controle Série": one serial number at a time with the data of the
// incoming and outgoing invoices it belongs to. A serial is unique within the
// company; only products that take serial numbers accept one; a new row is
// in stock and waits, unlinked, for an outgoing invoice to pick it.
class TFcaControleSerie : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFcaControleSerie(QWidget* parent = nullptr);
    ~TFcaControleSerie() override;

    db::DataSet* QuControleSerie = nullptr;
    QLineEdit* edtProduto = nullptr;
    QLabel* lblProduto = nullptr;
    QLineEdit* dbeSerie = nullptr;
    QGroupBox* gbEntrada = nullptr;
    QGroupBox* gbSaida = nullptr;
    GrupoOpcoesCampo* dbrStatus = nullptr;

    // The serial search and the product search (the search dialogs by
    // default): the chosen key, and the chosen code.
    std::function<QString()> pesquisaSerie;
    std::function<QString()> pesquisaProduto;

public slots:
    void edtProdutoExit();
    void btnProdutoClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void estadoMudou();
    void mostrarProduto();
};

}  // namespace kv::stock
