#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "users/Rights.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace kv::ui {
class TKvQuery;
}

namespace kv::finance::receivables {

class ReceivableTitleEntry;

// "Títulos a Receber": one receivable title at a time with its revenue
// lines and totals. A new title is saved as its instalments (through the
// instalment dialog), an edited one with its lines, and a delete takes the
// lines and settles what a balance use pointed at. The rules and the writes
// are the root's (ReceivableTitleEntry, ReceivableTitleSave); the form
// collects the header, shows the totals and asks.
class TfrmReceberTit : public QWidget {
    Q_OBJECT
public:
    using Request = ReceivableTitleRequest;
    using Result = ReceivableTitleResult;

    explicit TfrmReceberTit(QWidget* parent = nullptr);
    ~TfrmReceberTit() override;

    void applyRequest(const Request& request);
    Result handBack() const { return resultado_; }

    // Published.
    void LocalizarRegistro(int registro);
    void LocalizarRegistroGravado(int registro);
    void LocalizarUltimoRegistroGravado();
    void Habilitar(bool editando, bool modoEdicao);
    bool TipoBaixaAutomatica() const;
    void Localizar_CNPJ();

    void setDireitos(const users::Rights& direitos);
    // The rights on the settlement menu: "&Baixar Titulo" visible and
    // enabled by them.
    void setDireitosBaixa(const users::Rights& direitos);
    void carregarDireitosDoForm();

    // A revenue line typed into the grid's last row: code, then value.
    // False, with the refusal shown, when the code is refused.
    bool lancarLinha(const QString& receita, const QString& valor);

    ReceivableTitleEntry* entrada = nullptr;
    bool Replicacao = false;
    bool LocalizarDesabilitado = false;
    QString CnpjCliente;
    Decimal SaldoAdiantamento;
    // The instalment dialog's step, replaceable by tests: given the plan,
    // answers the confirmed dialog result or nothing.
    std::function<std::optional<InstalmentDialogResult>(const InstalmentDialogRequest&)> dialogoParcelas;
    // The authorisation dialog ("Login") for the user who entered a title.
    std::function<bool(int usuario)> autorizarTitulo;

    QToolButton *TBtnIncluir = nullptr, *TBtnEditar = nullptr, *TBtnExcluir = nullptr, *TBtnLocalizar = nullptr,
                *sbVerLog = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QLineEdit *Edt_Empresa = nullptr, *MaCl_Reduzido = nullptr, *EdDe_Registro = nullptr, *EdTp_Codigo = nullptr,
              *maCT_Codigo = nullptr, *DBEdTI_DTAEMISSAO = nullptr, *DBEdTI_DTAVENCIMENTO = nullptr,
              *DBEdTI_DUPLICATA = nullptr, *MaParcela = nullptr, *RxEdValor = nullptr, *DBEdTI_PORTADOR = nullptr,
              *DBEdTI_AVISO = nullptr;
    QLabel *StCecodEmp = nullptr, *StCliente = nullptr, *StDe_Registro = nullptr, *StTipo = nullptr,
           *StConta = nullptr, *Label21 = nullptr, *lblUsuario = nullptr;
    QCheckBox* CK_FLG_ANTECIPACAO = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit *DBEdTI_VLRTOTAL = nullptr, *DBEdTI_VLRJUROS = nullptr, *DBEdTI_VLRMULTA = nullptr,
              *DBEdTI_VLRDESCONTO = nullptr, *DBEdTI_VLRTITULO = nullptr;
    QGroupBox* PnBaixa = nullptr;
    QLineEdit *DBEdTI_DTABAIXA = nullptr, *DBEdTI_VLRBAIXADO = nullptr, *DBEdTI_REGISTRO = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr, *btn_baixatitulo = nullptr,
                *Button1 = nullptr;
    // The search buttons beside the header edits (F2 in an edit does the
    // same) and the one on the revenue grid's first column.
    QToolButton *SpCecodEmp = nullptr, *SpCliente = nullptr, *SpDe_Registro = nullptr, *SpTipo = nullptr,
                *SpConta = nullptr, *SpReceitaItem = nullptr;
    QMenu* ppmLog = nullptr;
    QAction* VerLog1 = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void BitBtnGravarClick();
    void BtnCancelarClick();
    void BtnSairClick();
    bool Edt_EmpresaExit();
    bool MaCl_ReduzidoExit();
    bool EdDe_RegistroExit();
    bool DBEdTP_REGISTROExit();
    bool MaCt_CodigoExit();
    void DBEdTI_DTAEMISSAOExit();
    void DBEdTI_DUPLICATAExit();
    void MaParcelaExit();
    // Ctrl+Del: the current line deleted after the user confirms.
    void excluirLinhaAtual();
    // The revenue-line grid's keys, from the grid or the cell being typed:
    // Enter on through code and value to the next line (or out of the grid
    // after a line without code), Tab out to the next field, End to the
    // observations; true when the key was taken.
    bool teclaDaGrade(int tecla);
    void SpCecodEmpClick();
    void SpClienteClick();
    void SpDe_RegistroClick();
    void SpTipoClick();
    void SpContaClick();
    void PesquisarReceitaItem();
    void sbVerLogClick();
    void TBtnLocalizarClick();
    void btn_baixatituloClick();
    void VerLog1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montar();
    void LimparCampos();
    void mostrarTitulo();
    void mostrarLinhas();
    void mostrarTotais();
    void paraOTitulo();
    bool ObterParcelas(const Decimal& total, InstalmentDialogResult& escolha);
    QStringList instantaneo() const;
    QString legenda() const;
    QString empresaAtual() const;
    void fechar();
    void aoMudarCelula(int linha, int coluna);
    void posicionarBotaoReceita();
    void verLog(ui::TKvQuery& consulta, const QString& campo, const QString& titulo);

    users::Rights direitos_;
    users::Rights direitosBaixa_;
    Result resultado_;
    QStringList instantaneo_;
    int chaveEdicao_ = 0;
    int centroCusto_ = 0;
    bool pendente_ = false;
    bool preenchendo_ = false;
};

}  // namespace kv::finance::receivables
