#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

class QComboBox;
class QPlainTextEdit;
class QTabWidget;

namespace Ui {
class TfrmCadClientPagina;
class TfrmCadClientOutras;
class TfrmCadClientCobranca;
class TfrmCadClientComercial;
}  // namespace Ui

namespace kv::registries {

class ClientBillingEdits;
class ClientCommercialEdits;
class ClientConsultationButtons;
class ClientContactsPanel;
class ClientHistoryPanel;
class ClientTaxEdits;

// Clients (CLIENTES) of the client-registry company: identity and main
// address, personal or company data, collection, commercial data and the
// notes memo. The client key is drawn when a new client is started; the
// save adds the default addresses and the notes in the same transaction.
class TfrmCadClient : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadClient(QWidget* parent = nullptr);
    ~TfrmCadClient() override;

    db::DataSet* QuClientes = nullptr;
    Ui::TfrmCadClientPagina* pagina() const { return ui_.get(); }
    QPlainTextEdit* MeObs = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    ClientContactsPanel* PaContatos = nullptr;       // contacts grid of the "Clientes" tab
    ClientHistoryPanel* TabHistoricos = nullptr;     // note history of the "Observações" tab
    ClientCommercialEdits* comercial = nullptr;      // sellers and carriers ("Comercial")
    ClientBillingEdits* cobranca = nullptr;          // collection, billing and services ("Cobrança")
    ClientConsultationButtons* consultas = nullptr;  // the bottom panel's consultations
    ClientTaxEdits* fiscais = nullptr;               // invoicing data ("Outras Informações")

    // The key of the client being entered or shown.
    int chaveEmMaos() const { return chaveEmMaos_; }

public slots:
    void dbcbTipoChange();
    // The document edit's mask: the CNPJ's or the CPF's.
    void mascaraDoDocumento(bool cnpj);
    void DBEdCL_REDUZIDOExit();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& t) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    bool podeExcluir() override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;
    void atualizarRotulos() override;

private:
    void montarContatosEHistorico(QTabWidget* notas);
    void mostrarContatosEHistorico(int chave);
    void montarComercialECobranca();
    void mostrarPaginaDe(QWidget* campo);
    bool converterDatas(bool avisar);
    std::unique_ptr<Ui::TfrmCadClientPagina> ui_;
    std::unique_ptr<Ui::TfrmCadClientOutras> outras_;
    std::unique_ptr<Ui::TfrmCadClientCobranca> cobranca_;
    std::unique_ptr<Ui::TfrmCadClientComercial> comercial_;
    int chaveEmMaos_ = 0;
    bool enderecosPendentes_ = false;
};

}  // namespace kv::registries
