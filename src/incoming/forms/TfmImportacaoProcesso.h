#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace kv::invoicing {
class DadosImportacao;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::incoming {

// "Processo de Importação": one import process of the current company with
// its additions and items, entered in the shared cached data sets and
// written by the process save in one unit of work.
class TfmImportacaoProcesso : public QWidget {
    Q_OBJECT
public:
    explicit TfmImportacaoProcesso(invoicing::DadosImportacao& dados, bool podeVerLog = false,
                                   QWidget* parent = nullptr);
    ~TfmImportacaoProcesso() override;

    // The portfolio opened the form on its current process.
    bool AbertoDaCarteira = false;
    int UltimoProcesso = 0;
    bool AdicaoAtiva = true;
    bool RecarregarItens = true;

    void LocalizarRegistro(int chave);
    void IncluirClick();
    void EditarClick();
    void ExcluirClick();
    void LocalizarClick();
    void GravarClick();
    void CancelarClick();
    void IncluirAdicaoClick();
    void AlterarAdicaoClick();
    void ExcluirAdicaoClick();
    void CotacaoClick();
    // Leaving a header code field: its check (true when it lets the focus go).
    bool CampoExit(QLineEdit* campo);
    void PesquisarCampo(QLineEdit* campo);
    // The supplier, operation and currency as a search would give them.
    void escolherFornecedor(int chave);
    void escolherMoeda(const QString& codigo);
    // The key of the economic index last found for the currency (0 before one
    // was typed or searched since the form was opened).
    int indiceAtual() const { return indice_.registro; }

    QPushButton *BtnIncluir = nullptr, *BtnEditar = nullptr, *BtnExcluir = nullptr, *BtnLocalizar = nullptr,
                *BtnImprimir = nullptr, *BtnVerLog = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;
    QPushButton *BtnIncluirAd = nullptr, *BtnAlterarAd = nullptr, *BtnExcluirAd = nullptr;
    QTabWidget* Paginas = nullptr;
    QWidget* PgGeral = nullptr;
    QLineEdit *EdNumeroDI = nullptr, *EdDataEmissao = nullptr, *EdDataDesemb = nullptr, *EdLocalDesemb = nullptr,
              *EdFornecedor = nullptr, *EdOperacao = nullptr, *EdMoeda = nullptr, *EdDataCotacao = nullptr,
              *EdValorMoeda = nullptr, *EdExportador = nullptr, *EdDespesas = nullptr, *EdSiscomex = nullptr,
              *EdCapatazia = nullptr, *EdFrete = nullptr, *EdSeguro = nullptr, *EdFOB = nullptr, *EdCIF = nullptr,
              *EdMarca = nullptr, *EdNumeroVol = nullptr, *EdVolumes = nullptr, *EdEspecie = nullptr;
    QLabel *LbFornecedor = nullptr, *LbOperacao = nullptr, *LbMoeda = nullptr;
    QComboBox* CbUF = nullptr;
    QToolButton* BtnCotacao = nullptr;
    QRadioButton* RbTransporte[4] = {};
    ui::TKvDBGrid *DbgAdicoes = nullptr, *DbgItens = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* paginaGeral();
    QWidget* paginaAdicoes();
    void habilitar();
    void limparCampos();
    void mostrarTransporte();
    void abrirAdicoes(const QVariant& ip);
    void abrirItens();
    // The rows of the items list that belong to the current addition.
    QList<int> linhasDaAdicao() const;
    void mostrarItensDaAdicao(bool posicionar);
    void validarFornecedor();
    void validarOperacao();
    void validarMoeda();
    void cotacaoDaData();
    void dialogo(int modo);
    bool editando() const;

    invoicing::DadosImportacao& dados_;
    struct Indice {
        int registro = 0, tipo = 0;
        QString descricao;
    } indice_;
    bool mostrado_ = false;
    bool usouUF_ = false;
};

}  // namespace kv::incoming
