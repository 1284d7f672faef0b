#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <stdexcept>

namespace kv::reportgen {

// A field of a text label model, in character cells of the designer's grid
// (column and line counted from 0 at the grid's top-left, so the margins are
// in them).
struct CampoEtiquetaTexto {
    int left = 0;
    int top = 0;
    int width = 10;
    int field = 1;  // the field code
    int align = 1;  // 1 left, 2 right, 3 centred

    bool operator==(const CampoEtiquetaTexto&) const = default;
};

// A text label model (ETIQUETA_MESTRE with its ETIQUETA_DETALHE rows): the
// page of label rows and columns in character cells and the fields placed
// on the first label. The defaults are a new model's.
struct ModeloEtiquetaTexto {
    int registro = 0;  // 0 for a model not stored yet
    QString nome;
    int mSup = 1;  // top margin, lines
    int mInf = 1;  // bottom margin, lines
    int mEsq = 1;  // left margin, characters
    int mLin = 2;  // label rows a page
    int mCol = 3;  // label columns
    int mVer = 2;  // blank characters between label columns
    int mHor = 1;  // blank lines between label rows
    int mAlt = 8;  // label height, lines
    int mCom = 24;  // label width, characters
    QList<CampoEtiquetaTexto> campos;

    bool operator==(const ModeloEtiquetaTexto&) const = default;

    int larguraDaLinha() const { return mEsq + (mCom + mVer) * mCol - mVer; }
    int alturaDaPagina() const { return mSup + mInf + (mHor + mAlt) * mLin - mHor; }
    int etiquetasPorPagina() const { return mLin * mCol; }
};

// An input a text label print refuses; what() names it.
class RecusaDaEtiqueta : public std::runtime_error {
public:
    explicit RecusaDaEtiqueta(const QString& mensagem);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// A field code the designer offers: its caption and its group's.
struct CodigoDeCampoEtiqueta {
    int codigo;
    const char* legenda;
    const char* grupo;
};
const QList<CodigoDeCampoEtiqueta>& codigosDeCampoEtiqueta();
// "RAZÃO SOCIAL (CLIENTE)"; "ERRO(99). CONTATE O SUPORTE." for a code the
// designer does not offer.
QString legendaDoCampoEtiqueta(int codigo);

// A text fitted to a field: a longer one keeps its last characters when
// right-aligned (2) and its first ones otherwise; a shorter one is padded
// with blanks, behind when left-aligned (1, and 0), around when centred
// (3: behind while its length is even, in front while odd), in front when
// right-aligned.
QString ajustarAoCampo(const QString& texto, int largura, int alinhamento);

// Where label n (from 1) stands: its page (from 0) and its top-left
// character, column and line counted from 1 over the whole text.
struct LugarDaEtiqueta {
    int pagina = 0;
    int coluna = 0;
    int linha = 0;
};
LugarDaEtiqueta lugarDaEtiqueta(const ModeloEtiquetaTexto& m, int n);

// What a print fills besides the clients' columns.
struct OpcoesEtiquetaTexto {
    bool comNota = false;    // clients by their invoices: codes 20 and 21 filled
    QStringList variaveis;   // the four free texts of codes 102 to 105
    QDate hoje = QDate::currentDate();
};

// The value of a field code for a client row (columns C1 to C21 and
// CL_TIPO, as the client query names them). `sequencial` is the print's
// counter (code 101 gives it, then adds one).
QString valorDoCampoEtiqueta(int codigo, const QVariantMap& cliente, const OpcoesEtiquetaTexto& opcoes,
                             int& sequencial);

// The text page: `pular` blank labels, then one label per client in order,
// each field's fitted value written over lines of blanks as wide as the
// page's line. Refuses a model of no label a page, naming the input.
QStringList paginaDeEtiquetas(const ModeloEtiquetaTexto& m, const QList<QVariantMap>& clientes, int pular,
                              const OpcoesEtiquetaTexto& opcoes);

// What selects the clients of a text label print.
// Reduced codes are five characters, zero-padded: a number typed is padded
// the same way ("1" is "00001", "0000012" is "00012"), so that the range
// compares as the codes are stored; a bound still longer than the column
// ("9999999") compares as the widest value, above every code.
struct FiltroEtiquetaTexto {
    QString empresa;  // blank: every company
    QString clienteInicial = QStringLiteral("1");
    QString clienteFinal = QStringLiteral("9999999");
    bool comNota = false;
    int notaInicial = 1;
    int notaFinal = 9999999;
};

// The client query of the text labels, its values bound: C1 to C19 (with
// C20, C21 by invoice), CECODEMP and CL_TIPO, in company and reduced-code
// order (and invoice number, by invoice); the logged-in user's companies only.
struct ConsultaEtiquetaTexto {
    QString sql;
    QVariantMap valores;
};
ConsultaEtiquetaTexto consultaEtiquetaTexto(const FiltroEtiquetaTexto& f);
// The rows of that query, read-only, on the main connection.
QList<QVariantMap> clientesEtiquetaTexto(const FiltroEtiquetaTexto& f);
// The same rows handed to `cliente` one at a time as they are read, none of
// them kept: the map handed is valid only during the call (a copy of it
// keeps the row).
void lerClientesEtiquetaTexto(const FiltroEtiquetaTexto& f, const std::function<void(const QVariantMap&)>& cliente);
// The text page of those clients, as paginaDeEtiquetas of
// clientesEtiquetaTexto(f) gives it, laid out while the rows are read.
QStringList paginaDeEtiquetas(const ModeloEtiquetaTexto& m, const FiltroEtiquetaTexto& f, int pular,
                              const OpcoesEtiquetaTexto& opcoes);

// The invoice-address label rows of a template without a source: the
// clients of a company's outgoing invoices in a range of numbers, in number
// order, with the four free texts as Variavel1 to Variavel4, after `pular`
// empty rows. The sample the catalogue shows takes the first ten invoices
// numbered up to 100.
struct LinhasDeEtiquetaDeNota {
    QStringList colunas;
    QList<QVariantMap> linhas;
};
LinhasDeEtiquetaDeNota linhasDaEtiquetaDeNota(const QString& connectionName, const QString& empresa, int notaInicial,
                                              int notaFinal, const QStringList& variaveis, int pular);
LinhasDeEtiquetaDeNota amostraDaEtiquetaDeNota(const QString& connectionName, const QString& empresa,
                                               const QStringList& variaveis);

// The text label models of the main database.
class ModelosEtiquetaTexto {
public:
    QStringList nomes();
    std::optional<ModeloEtiquetaTexto> carregar(const QString& nome);
    // Stores the sizes and writes the fields again (keys from the two
    // procedures), a new model first inserted, in one unit of work; the
    // model's key. Refuses a blank name and a name another model has.
    int gravar(const ModeloEtiquetaTexto& m);
    // Deletes the model's row; its fields stay.
    void excluir(int registro);
};

}  // namespace kv::reportgen
