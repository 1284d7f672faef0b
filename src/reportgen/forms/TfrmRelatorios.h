#pragma once

#include "reportgen/ReportPreview.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QToolButton;

namespace kv::ui {
class TKvDBGrid;
}

namespace kv::reportgen {

class ItensDoCadastro;
class TFrmPreview;

// "Relatórios": the stored text-report definitions, their page settings, up
// to three break levels, three selections and the grid of fields, with the
// column titles previewed as they will print.
class TfrmRelatorios : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmRelatorios(QWidget* parent = nullptr);
    ~TfrmRelatorios() override;

    // Shows the definition `chave` (of `Menu` when it is set) and its fields.
    void LocalizarRegistro(const QVariant& chave) override;
    // The highest code of any system plus one; 1 when there is none.
    static int ProximoCodigo();
    // Rebuilds the preview from the shown fields.
    VisualizacaoDoRelatorio AtualizarVisualizacao();
    // Enables the break rows in use.
    void habilitarQuebras();
    // Fills the current field row from the dictionary row TF_REGISTRO.
    void escolherCampo(int registroDoDicionario);
    // The module running the form: in "KVFOLHA" the tool bar ignores rights.
    void setPrograma(const QString& programa);
    // A Ctrl-click on the focused grid arms dragging its current row to a selection.
    bool arrastando() const { return arrastando_; }
    // A drop on a selection: the dragged row's ARQUIVO.CAMPO; false when nothing was dragged from the grid.
    bool soltar(QLineEdit* selecao, const QMimeData& dados);

    // The type of the data a field dragged from the grid carries.
    static QString tipoArrastado();

    QString Menu;

    db::DataSet* QuRelatorio = nullptr;
    db::DataSet* QuCampos = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* DBEdLinhas = nullptr;
    QComboBox* CbQuebras = nullptr;
    QLineEdit* DBEdSistema = nullptr;
    QLineEdit* DBEdMenu = nullptr;
    QLineEdit* DBEdLogotipo = nullptr;
    std::array<QWidget*, 3> LinhaQuebra{};
    std::array<QLineEdit*, 3> EdSelecao{};
    ui::TKvDBGrid* DBGrCampos = nullptr;
    QLabel* LbDica = nullptr;
    TFrmPreview* Preview = nullptr;

    // The dictionary search: TF_REGISTRO of the chosen field, 0 when none.
    std::function<int()> pesquisaCampo;
    // The definition search: R_REGISTRO, 0 when none.
    std::function<int()> pesquisaRelatorio;
    // The search of a break row's pair: its table and field, both empty when cancelled.
    std::function<void(QString& arquivo, QString& campo)> pesquisaArquivoCampo;

protected:
    void novoRegistro() override;
    void antesDoPost(db::Transaction& t) override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ModeloCamposDoRelatorio;
    void campoAlterado(const QString& campo);
    void aposPostarCampo();
    void verificarSelecao(QLineEdit* edit);
    void verificarCampoDaQuebra(QLineEdit* edit);
    void pesquisarCampoDoItem();
    bool filtrarGrade(QEvent* event);
    bool filtrarSelecao(QLineEdit* edit, QEvent* event);
    void colunaMudou(int coluna);
    QComboBox* escolha(QWidget* pai, const char* nome, const QString& campo, const QStringList& itens,
                       const QStringList& valores);

    std::unique_ptr<ItensDoCadastro> itens_;
    std::array<QLineEdit*, 3> arquivoQuebra_{}, campoQuebra_{}, campoJuncao_{};
    // The searches of each break row: its join field and its break field.
    std::array<std::function<void()>, 3> pesquisaJuncao_{}, pesquisaQuebra_{};
    bool arrastando_ = false;
};

}  // namespace kv::reportgen
