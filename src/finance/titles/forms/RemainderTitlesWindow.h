#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>

#include <exception>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::finance::titles {

// The remainder of a short settlement written as new titles, one by one: each
// a copy of the settled title with its own due date and lines (a code of the
// twin's plan, its description and value), up to the count asked, until they
// add up to the remainder. The titles are written inside the open unit of
// work; cancelling leaves them to its rollback.
//
// One window for payables and receivables. A twin builds its own Designer
// form, hands its widgets and its texts to montar(), and answers the hooks
// below from its own root; the window keeps the list, the counters and the
// totals.
class RemainderTitlesWindow : public QDialog {
    Q_OBJECT
public:
    // A line of a title as the window shows it: the six-digit code of the
    // twin's plan, the plan's key, its description and the value.
    struct Linha {
        QString codigo;
        int registro = 0;
        QString descricao;
        Decimal valor;
    };
    struct Titulo {
        int registro = 0;  // 0 until written
        QDate vencimento;
        QDate emissao;
        QString duplicata;
        QList<Linha> linhas;
        Decimal valor() const;
    };
    // A typed code checked against the twin's plan; `texto` is the refusal.
    struct Codigo {
        QString codigo;
        int registro = 0;
        QString descricao;
        QString texto;
    };

    int Quantidade = 0;
    Decimal Saldo;
    Decimal TotalLancado;
    bool Confirmado = false;

    // Counters and totals from nothing, the list empty, the first title started.
    void iniciar();
    // The titles written so far, in the list's order.
    const QList<Titulo>& lancados() const { return escritos_; }

public slots:
    void BtnIncluirClick();
    void BtnEditarClick();
    void BtnExcluirClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void GrdTitulosClick(int linha);

protected:
    // The twin's widgets; `totalTitulo` may be null where the twin shows no
    // running total of the title being written.
    struct Tela {
        QLineEdit* vencimento;
        QLineEdit* emissao;
        QLineEdit* duplicata;
        QTableWidget* linhas;
        QTableWidget* lista;
        QLabel* saldo;
        QLabel* totalLancado;
        QLabel* restante;
        QLabel* contador;
        QLabel* totalTitulo;
        QWidget* grupoTitulo;
        QAbstractButton* incluir;
        QAbstractButton* editar;
        QAbstractButton* excluir;
        QPushButton* gravar;
        QPushButton* cancelar;
    };
    // What a twin's window says and how it shows and reads its lines.
    struct Formato {
        QString nomeObjeto;
        QString titulo;
        QStringList colunas;  // code, description, value
        QList<int> larguras;  // of the first columns, where the twin sets them
        QSize tamanho;
        QString somaNaoBate;  // the last title written and the sum short of the remainder
        // A line without value shows blank, values align right and the last
        // line is current.
        bool valorZeroEmBranco = false;
        bool valorVazioEZero = false;        // a blank value reads as zero rather than being refused
        bool erroGravarComDetalhe = false;   // the engine's text follows "Erro ao gravar os títulos."
        bool incluirAposErroGravar = false;  // a new title that failed is started again
        bool pesquisaComF2 = false;          // F2 on the code column opens the plan's search
        QString (*textoDoErro)(const std::exception&) = nullptr;
    };

    explicit RemainderTitlesWindow(QWidget* parent);
    // Sets the widgets up and connects them; the twin calls it once, after setupUi().
    void montar(const Tela& tela, const Formato& formato);

    // A new title, a copy of the settled one (may throw).
    virtual Titulo novoTitulo() = 0;
    // The first title started by iniciar(); true when the twin changed it.
    virtual bool prepararPrimeiro(Titulo&) { return false; }
    // The refusal, or empty; `campo` names the widget the focus goes to.
    virtual QString verificar(const Titulo& titulo, QString* campo) = 0;
    // Writes the title (a new key for a new one); may throw.
    virtual void gravar(Titulo& titulo) = 0;
    virtual void excluir(int registro) = 0;
    virtual Decimal restante(const Decimal& saldo, const Decimal& totalLancado) const = 0;
    virtual Codigo verificarCodigo(const QString& digitado) = 0;
    // The code the clerk picked in the plan's search, empty for none.
    virtual QString pesquisarCodigo() { return {}; }

    int lancados_ = 0;  // titles written; each twin shows it under its own name

private:
    void mostrar(const Titulo& t);
    bool lerTela(Titulo& t);
    void atualizarTotais();
    void atualizarTotalTitulo();
    void atualizarLista();
    void habilitar();
    void pesquisar();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Tela tela_{};
    Formato formato_;
    QList<Titulo> escritos_;
    Titulo atual_;
    int indiceAtual_ = -1;  // the listed title shown, -1 for a new one
    bool editando_ = false;
};

// A root's title and line types carry the same fields under the twin's
// names; these copy them to and from the window's, given the line's code
// and key members.
template <class RootLinha> struct CamposDaLinha {
    QString RootLinha::*codigo;
    int RootLinha::*registro;
};

template <class RootTitulo, class RootLinha>
RemainderTitlesWindow::Titulo daRaiz(const RootTitulo& t, CamposDaLinha<RootLinha> campos)
{
    RemainderTitlesWindow::Titulo r{t.registro, t.vencimento, t.emissao, t.duplicata, {}};
    for (const RootLinha& l : t.linhas)
        r.linhas << RemainderTitlesWindow::Linha{l.*campos.codigo, l.*campos.registro, l.descricao, l.valor};
    return r;
}

template <class RootTitulo, class RootLinha>
RootTitulo paraRaiz(const RemainderTitlesWindow::Titulo& t, CamposDaLinha<RootLinha> campos)
{
    RootTitulo r;
    r.registro = t.registro;
    r.vencimento = t.vencimento;
    r.emissao = t.emissao;
    r.duplicata = t.duplicata;
    for (const auto& l : t.linhas) {
        RootLinha linha;
        linha.*campos.codigo = l.codigo;
        linha.*campos.registro = l.registro;
        linha.descricao = l.descricao;
        linha.valor = l.valor;
        r.linhas << linha;
    }
    return r;
}

template <class RootCodigo>
RemainderTitlesWindow::Codigo codigoDaRaiz(const RootCodigo& c, int RootCodigo::*registro)
{
    return {c.codigo, c.*registro, c.descricao, c.texto};
}

}  // namespace kv::finance::titles
