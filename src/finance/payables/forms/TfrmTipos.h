#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kv::finance::payables {

// "Tipos": the title types of one company at a time: code, name, payment
// kind (a normal one or a tax guide, one column for both), the value range
// and the flags that steer settlements and bank movements. A type used by
// any row is not deleted.
class TfrmTipos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmTipos(QWidget* parent = nullptr);
    ~TfrmTipos() override;

    // Shows the type `registro` when it belongs to `empresa`, nothing
    // otherwise; with a company the company field shows the row's company.
    void LocalizarRegistro(int registro, const QString& empresa);
    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* QuTipos = nullptr;
    QLineEdit* EdEmpresa = nullptr;
    QToolButton* SbEmpresa = nullptr;
    QLabel* LbEmpresa = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QGroupBox* RgTipoPagamento = nullptr;
    QGroupBox* RgTributos = nullptr;
    QLineEdit* EdVlrInicial = nullptr;
    QLineEdit* EdVlrFinal = nullptr;
    QCheckBox* DBChBaixaAutomatica = nullptr;
    QCheckBox* DBChMovBancaria = nullptr;
    QCheckBox* DBChDebPendentes = nullptr;
    QCheckBox* DBChCrePendentes = nullptr;
    QCheckBox* DBChAltDataPagComp = nullptr;
    QCheckBox* DBChDiasForaSemana = nullptr;
    QLineEdit* DBEdDiasVencimento = nullptr;
    // The option of a payment kind (1..9) in its radio group.
    QRadioButton* opcaoPagamento(int tipo) const;

    // The searches the buttons run (the search dialogs by default): the
    // company's code; the type as "key - company" or a bare key.
    std::function<QString()> pesquisaEmpresa;
    std::function<QString()> pesquisaTipo;

public slots:
    void EdEmpresaExit();
    void DBEdCodigoExit();
    void SbEmpresaClick();
    void ExcluirClick();
    void LocalizarClick();
    void CancelarClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& transaction) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void regrasDasFlags();
    void escolherPagamento(int tipo);
    void mostrarPagamento();
    void valorExit(QLineEdit* edit, const char* campo);
    int registroAtual() const;

    QButtonGroup* pagamentos_ = nullptr;
    QString empresaLocalizada_;
    bool mostrando_ = false;
};

}  // namespace kv::finance::payables
