#pragma once

#include "platform/MessageService.h"
#include "ui/RegistryStateRules.h"
#include "users/Rights.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::ui {

// The base of the registry forms (cadastros): a tool bar with "&Incluir",
// "&Editar", "E&xcluir" and " &Localizar ", the save, cancel and close buttons,
// and a page set whose first page holds the form's edits, bound to its main
// data set. It runs the edit cycle that every registry shares: the button
// states on each state change of the data set, include, edit, save in one
// transaction, cancel, delete after a confirmation, search, Enter moving to
// the next field and F2 running an edit's search.
//
// A form builds its widgets into paginaPadrao(), sets its data set and the
// few things in which it differs (key kind, duplicate test, validations,
// delete default, whether it keeps the record after a save, where its
// rights come from) and overrides the hooks it needs.
//
// A failed save keeps the record in insert or edit with the typed values, so
// nothing typed is lost; the user may retry or cancel.
class TKvRegistryForm : public QWidget {
    Q_OBJECT
public:
    explicit TKvRegistryForm(const QString& formName, QWidget* parent = nullptr);
    ~TKvRegistryForm() override;

    // Shows the record with that key: reopens the main data set on it (per
    // company forms also on the registry company) and refreshes the form's
    // labels. The empty key shows no record.
    virtual void LocalizarRegistro(const QVariant& chave);

    // The user's rights that gate the tool bar (the opener's, unless the form
    // loads its own by form name when it is activated).
    void setDireitos(const users::Rights& direitos);
    const users::Rights& direitos() const { return direitos_; }
    // Loads the user's rights on the menu items that open this form (by its
    // form name) as the form's own, leaving the process's rights holder as
    // the opener loaded it.
    void carregarDireitosDoForm();

    db::DataSet* dataSet() const { return dataSet_; }
    QWidget* paginaPadrao() const { return TaShPadrao; }

    // The caption of the form's message boxes: its fixed caption, or the
    // module's name from the settings record.
    QString legenda() const;
    // The module name of the settings record (the running module's title when
    // the record names none).
    static QString nomeModulo();

public slots:
    void FormActivate();
    void DaSoPadraoStateChange();
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    // The audit log of the shown record (forms that offer "Ver Log").
    void sbVerLogClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnSairClick();

protected:
    // Where a key typed as zero-padded text is normalised on leaving its edit.
    enum class Chave {
        Gerada,   // the database or the form makes it; the user does not type it
        Inteira,  // typed, a number
        Texto,    // typed, zero-padded text of chaveLargura digits
    };

    struct Duplicidade {
        QString conexao;  // the connection that counts (the main one when empty)
        QString tabela;
        QString campo;
        QVariant valor;
        QString campoEmpresa;  // per-company tables
        QVariant empresa;
        QString mensagem = QStringLiteral("Código já cadastrado.");
        QString legenda;  // empty: the form's caption
        MessageKind tipo = MessageKind::Warning;
        bool proporNovaChave = false;  // a duplicate gets the next proposed key
    };

    // Called by the form's constructor once its widgets are built.
    void setDataSet(db::DataSet* dataSet);
    void setChave(Chave chave, QLineEdit* edit, const QString& campo, int largura = 4);
    void setPrimeiroCampo(QWidget* campo) { primeiroCampo_ = campo; }
    void setPolitica(const RegistryStateRules::Policy& politica);
    // Offers "Ver Log" (shown with the user's VisualizaLog right): the audit
    // log of the shown record, with the table's code column and its title.
    void setVerLog(const QString& campoCodigo, const QString& tituloCodigo, const QString& tipo = {});
    const RegistryStateRules::Policy& politica() const { return politica_; }
    void setChaveVazia(const QVariant& chave) { chaveVazia_ = chave; }
    QVariant chaveVazia() const { return chaveVazia_; }
    void setLegendaFixa(const QString& legenda) { legendaFixa_ = legenda; }
    void setExcluirPadrao(MessageButton botao) { excluirPadrao_ = botao; }
    // The question asked before a delete, where the form words it otherwise.
    void setConfirmacaoExcluir(const QString& texto) { confirmacaoExcluir_ = texto; }
    // Its caption, where it is not the form's.
    void setLegendaExcluir(const QString& legenda) { legendaExcluir_ = legenda; }
    // The form loads its own rights by its form name on activation.
    void setDireitosProprios(bool proprios) { direitosProprios_ = proprios; }
    // Per-company tables: LocalizarRegistro sets Data1 to this company and
    // Data2 to the key.
    void setEmpresaRegistro(const QString& empresa)
    {
        porEmpresa_ = true;
        empresaRegistro_ = empresa;
    }
    QString empresaRegistro() const { return empresaRegistro_; }
    // "Não foi possível Gravar ..." also after a failed edit.
    void setMensagemGravarUnica(bool unica) { mensagemGravarUnica_ = unica; }
    // F2 in the edit runs this search.
    void registrarPesquisaF2(QLineEdit* edit, std::function<void()> pesquisa);

    // The forms that have them: "&Primeiro", "&Anterior", "P&róximo" and
    // "&Ultimo" on the tool bar, moving through the main data set while not
    // editing; and the list page "Visualização Modo Lista" with the grid
    // DBGrid1 over the loaded rows, which the state rules keep hidden.
    void adicionarNavegacao();
    void adicionarPaginaLista();
    // A page that works while browsing and is disabled while editing (the
    // record's satellites kept in their own window).
    void adicionarPaginaConsulta(QWidget* pagina)
    {
        paginasConsulta_ << pagina;
        DaSoPadraoStateChange();
    }

    // The form's opening: no record shown (LocalizarRegistro on the empty
    // key); a failure is shown, not raised.
    void abrirVazio();

    // Hooks.
    // The key proposed by Incluir, written into the key field; invalid: none.
    virtual QVariant proporChave() { return {}; }
    // Runs after the data set entered insert (defaults of the new row).
    virtual void novoRegistro() {}
    // Form checks before anything is written; a refusal shows its message,
    // focuses the edit and returns false.
    virtual bool validar() { return true; }
    // Before the delete question: false refuses the delete (the form showed
    // why). The default lets every record go.
    virtual bool podeExcluir() { return true; }
    // The duplicate test of a new record; true when the key is free. The
    // default has none.
    virtual bool chaveLivre() { return true; }
    // Inside the save's transaction, before the post.
    virtual void antesDoPost(db::Transaction&) {}
    // After a save attempt: the key to show. The default shows no record
    // after a successful save.
    virtual QVariant chaveAposGravar(bool /*novo*/) { return chaveVazia_; }
    // After a successful save.
    virtual void aposGravar(bool /*novo*/) {}
    // The search; returns the key to show, the empty key when cancelled.
    virtual QVariant pesquisar() { return chaveVazia_; }
    // Description labels and unbound controls after the record changed.
    virtual void atualizarRotulos() {}
    // A save or a delete the database refused (`erro`: the server's text),
    // shown after the rollback. The defaults show the fixed sentences.
    // `erro` is the server's text, or the field and reason when a value
    // does not fit its column (falhaDeCampo() then is true).
    virtual void mostrarFalhaGravar(bool inclusao, const QString& erro);
    bool falhaDeCampo() const { return falhaDeCampo_; }
    virtual void mostrarFalhaExcluir(const QString& erro);

    // The duplicate test as the forms run it: a duplicate shows the message
    // (and proposes a new key where the form proposes keys); a count that
    // fails reports its error; both stop the save.
    bool testarDuplicidade(const Duplicidade& teste);

    // The key edit's text, normalised for text keys.
    void ChaveExit();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fixed components.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QToolButton* sbVerLog = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;
    QTabWidget* PaCoPadrao = nullptr;
    QWidget* TaShPadrao = nullptr;
    QToolButton* TBtnPrimeiro = nullptr;
    QToolButton* TBtnAnterior = nullptr;
    QToolButton* TBtnProximo = nullptr;
    QToolButton* TBtnUltimo = nullptr;
    QWidget* TaSh02 = nullptr;
    QWidget* DBGrid1 = nullptr;

    QLineEdit* chaveEdit() const { return chaveEdit_; }

private:
    void mostrarPagina();
    // The shown record's code, as the audit log stores it (forms with "Ver Log").
    void marcarCodigoDoLog();
    void focar(QWidget* campo);
    // No date edit of the form's record holds an impossible date; else its
    // refusal is shown and the focus goes there.
    bool datasAceitas();
    // Enter on a field: on to the next field, then the edit's own Enter action.
    void avancarComEnter(QWidget* campo);
    void instalarTeclado();
    bool novo() const;
    // The record has a company column left blank and no company is selected.
    bool semEmpresa() const;

    QString formName_;
    db::DataSet* dataSet_ = nullptr;
    QString verLogCampo_, verLogTitulo_, verLogTipo_;
    bool verLogOferecido_ = false;
    users::Rights direitos_;
    RegistryStateRules::Policy politica_;
    Chave chave_ = Chave::Gerada;
    QPointer<QLineEdit> chaveEdit_;
    QString campoChave_;
    int chaveLargura_ = 4;
    QPointer<QWidget> primeiroCampo_;
    QVariant chaveVazia_ = 0;
    QString legendaFixa_;
    MessageButton excluirPadrao_ = MessageButton::No;
    QString confirmacaoExcluir_;
    QString legendaExcluir_;
    QList<QWidget*> paginasConsulta_;
    bool direitosProprios_ = false;
    bool porEmpresa_ = false;
    QString empresaRegistro_;
    bool mensagemGravarUnica_ = false;
    bool falhaDeCampo_ = false;
    bool tecladoInstalado_ = false;
    bool larguraAjustada_ = false;
    QHash<QLineEdit*, std::function<void()>> pesquisasF2_;
};

}  // namespace kv::ui
