#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace Ui {
class TfmClassFiscalPagina;
}

namespace kv::ui {
class TKvDBGrid;
}

namespace kv::registries {

// Fiscal classifications (NCM codes) with their purchase and sale taxation,
// the sale taxation per destination state, and the copy of that taxation
// into the products of the code.
class TfmClassFiscal : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfmClassFiscal(QWidget* parent = nullptr);
    ~TfmClassFiscal() override;

    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* quClass = nullptr;
    db::DataSet* quClassUF = nullptr;
    Ui::TfmClassFiscalPagina* pagina() const { return ui_.get(); }

    QWidget* tsTributacao = nullptr;
    ui::TKvDBGrid* dbgTributacao = nullptr;
    QWidget* pnEdit = nullptr;
    QLineEdit* edIva = nullptr;
    QLineEdit* edIcms = nullptr;
    QLineEdit* edReducao = nullptr;
    QPushButton* btnReplicar = nullptr;
    QPushButton* BtnAtualizar = nullptr;
    QProgressBar* Gauge = nullptr;

public slots:
    void BtnAtualizarClick();
    void btnReplicarClick();
    void dbgTributacaoCellClick();

protected:
    void novoRegistro() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    void estadoMudou();
    void cancelarEstados();
    // Field rules of one side ("ENT" or "SAI").
    void ligarLado(const QString& lado);
    void pesquisaComBotao(QLineEdit* edit, std::function<void()> pesquisa);
    bool icmsExit(const QString& lado);
    void cestSegueIcms(const QString& lado, bool moverFoco);
    void limparRotulos();
    void mostrarDescricoes();
    QLineEdit* edit(const QString& nome) const;
    QLabel* rotulo(const QString& nome) const;

    std::unique_ptr<Ui::TfmClassFiscalPagina> ui_;
    int linhaLembrada_ = -1;
};

}  // namespace kv::registries
