#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::finance::bank {

// "Cadastro de Contas Bancarias": the bank accounts of every company: the
// account's code (unique over all companies), bank, agency and number, the
// account of the accounting chart (grade 5 or 6), the boleto data, the
// payables remittance layout and the flags that drive bank movements. An
// account used by any row is not deleted.
class TfrmCadCCorrente : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadCCorrente(QWidget* parent = nullptr);
    ~TfrmCadCCorrente() override;

    void LocalizarRegistro(const QVariant& registro) override;

    db::DataSet* QuContas = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdEmpresa = nullptr;
    QToolButton* SbEmpresa = nullptr;
    QLabel* LbEmpresa = nullptr;
    QLineEdit* DBEdBanco = nullptr;
    QToolButton* SbBanco = nullptr;
    QLabel* LbBanco = nullptr;
    QLineEdit* DBEdAgencia = nullptr;
    QLineEdit* DBEdAgenciaDig = nullptr;
    QLineEdit* DBEdApelido = nullptr;
    QLineEdit* DBEdConta = nullptr;
    QLineEdit* DBEdDig = nullptr;
    QLineEdit* DBEdContaCompleta = nullptr;
    QLineEdit* DBEdRelacao = nullptr;
    QLineEdit* DBEdCtCtb = nullptr;
    QToolButton* SbCtCtb = nullptr;
    QLabel* LbCtCtb = nullptr;
    QLabel* LbGrau = nullptr;
    QLabel* LbGrupo = nullptr;
    QLineEdit* DBEdCarteira = nullptr;
    QLineEdit* DBEdNossoNumero = nullptr;
    QLineEdit* DBEdCodEmpresaBanco = nullptr;
    QLineEdit* DBEdLayout = nullptr;
    QToolButton* SbLayout = nullptr;
    QLabel* LbLayout = nullptr;
    QComboBox* DBCbLayoutBoleto = nullptr;
    QCheckBox* DBChMovBancaria = nullptr;
    QCheckBox* DBChDebPendentes = nullptr;
    QCheckBox* DBChCrePendentes = nullptr;
    QCheckBox* DBChLiberaContabilidade = nullptr;
    QCheckBox* DBChCobrancaExterna = nullptr;
    QButtonGroup* RgTipo = nullptr;

    // The searches the buttons run (the search dialogs by default), each
    // returning the chosen code or "" when cancelled, and the check of a
    // company the user may use (the logged user's by default).
    std::function<QString()> pesquisaBanco;
    std::function<QString()> pesquisaPlano;
    std::function<QString()> pesquisaLayout;
    std::function<QString()> pesquisaEmpresa;
    std::function<QString()> pesquisaConta;
    std::function<bool(const QString&, QLineEdit*)> validarEmpresa;

public slots:
    void DBEdCodigoExit();
    void DBEdBancoExit();
    void AgenciaExit();
    void DBEdCtCtbExit();
    void SbCtCtbClick();
    void DBEdLayoutExit();
    void SbLayoutClick();
    void DBEdEmpresaExit();
    void SbEmpresaClick();
    void SbBancoClick();
    void ExcluirClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& transaction) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    bool mostrarContaContabil(const QString& codigo);
    void mostrarBanco();
    bool mostrarLayout();
    void mostrarEmpresa();
    void pendentes();
    void gravarCampo(const char* campo, const QVariant& valor);
    int registroAtual() const;
};

}  // namespace kv::finance::bank
