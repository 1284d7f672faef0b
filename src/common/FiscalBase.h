#pragma once

#include "platform/ParadoxTable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The local Paradox bases of the tax-bookkeeping module: the company base in
// the data folder, the fiscal base in its FISCAL folder with one folder per
// working year, and the opener that every one of their tables follows.
namespace kv {

// The data folder (`Dados`).
QString PastaBase();
// The data folder's FISCAL folder (an existing one of any case serves).
QString PastaFiscal();
// The fiscal folder's folder of the working year (`Mes Ano`), four digits.
QString PastaFiscalAno();
// The working month as "mm" and its year as "yyyy".
QString MesArquivo();
QString AnoArquivo();

// Points the aliases Base, BaseFiscal and BaseFiscalAno at the data, fiscal
// and year folders, creating them: at the first call and again whenever the
// data folder, the working month or the company has changed since.
void ApontarAliasesFiscais();

// A field list written "NAME:A20 OTHER:D ...": A text of its size, M memo
// keeping that many characters in the record, D date,
// S short, I integer, N float, $ currency, L logical, T time, @ timestamp,
// + auto-increment.
QList<paradox::FieldDef> CamposFiscais(const char* lista);

// Sets texto to "01" ... "12" for mes 1 ... 12; any other mes leaves it.
void CodigoMes(int mes, QString& texto);

// The lock test of the fiscal openers: for the engine's busy or locked answer
// shows "Não foi possível abrir a tabela [<descricao>], tente novamente." and
// gives false; any other message shows nothing and gives true.
bool MensagemTabelaOcupada(const QString& descricao, const QString& mensagem);

// How an opener finds an old layout out of date is converted.
enum class ConversaoFiscal {
    Nenhuma,
    Descartar,  // the old file is deleted and created again empty
    Copia,      // rows refilled from a holding copy (the copy's name given)
    Objeto,     // the conversion object with its "K" work copy
};

// How mode 1 checks an existing file's indexes.
enum class ChecagemIndices {
    Contagem,         // the number of indexes against the expected count
    ContagemSalvoUm,  // the same, a file with its key alone left as it is
    ArquivoPrimario,  // only whether the primary index file exists
    Nenhuma,
};

// What a failing opener shows.
enum class FalhaAbertura {
    Fiscal,      // the lock message, or "Problemas na abertura do arquivo de <descrição>."
    Empresa,     // "Problemas na abertura do arquivo de <descrição>." always
    Silenciosa,  // nothing
};

// What one table of the bases is: where its file lives, how it is built,
// checked, converted and seeded.
struct DescritorTabelaFiscal {
    QString descricao;  // the index hint and the lock message
    QString descricaoIndices;  // the index hint and conversion, when not descricao
    std::function<QString()> pasta;
    std::function<QString()> nome;  // without ".db"
    QList<paradox::FieldDef> campos;
    QStringList indices;          // field lists ("F1;F2"), the first the primary key
    QString nomeIndicePrimario;   // a key made with the table itself, under this name
    int indicesEsperados = 0;
    ChecagemIndices checagem = ChecagemIndices::Contagem;
    bool comGemea = true;  // a search twin on the same file

    // The layout check: missing sentinels, sizes that differ, fields that
    // only old layouts had; run in mode 1 only, or in every mode but 2.
    QStringList sentinelas;
    QList<QPair<QString, int>> tamanhos;
    QStringList obsoletos;
    bool checarForaDoModo1 = false;
    // Whether a field of another type or size than the layout's marks the
    // file out of date too (else only the sentinels, sizes and old fields do).
    bool checarTipos = true;
    ConversaoFiscal conversao = ConversaoFiscal::Nenhuma;
    // A numbered layout (see FiscalLayouts) that decides, by field names and
    // sizes, whether the file is out of date and converts it; 0 for none.
    int layout = 0;
    std::function<QString()> copia;  // holding or work copy; "K" + name when none
    bool manterCopia = false;     // the copy stays after the conversion
    bool manterNumeros = false;   // auto-increment numbers kept
    QStringList naoCopiar;        // old fields left behind
    // A work copy left by a conversion cut short marks the file out of date.
    bool copiaRestanteConverte = false;
    // What an old row becomes beyond its fields copied by name.
    std::function<void(paradox::ParadoxTable& antiga, paradox::ParadoxTable& novo)> ajustarLinha;

    FalhaAbertura falha = FalhaAbertura::Fiscal;
    // Fills a table just created (open, exclusive).
    std::function<void(paradox::ParadoxTable&)> sementes;
    // Runs at every call before the mode is looked at.
    std::function<void()> aCadaChamada;
    // Runs first at every call, with its mode (a log of the calls).
    std::function<void(int modo)> aoChamar;
    // Takes the opener's extra arguments (name parts, a folder) before a
    // call; what each means is the table's own.
    std::function<void(const QStringList& argumentos)> argumentos;
    // Runs after a conversion that succeeded, the objects closed.
    std::function<void()> aposConversao;
    // Runs at a mode 1 that finds the main object closed, before it opens
    // (the forms' tables start empty).
    std::function<void(paradox::ParadoxTable&)> aoAbrirFechada;
};

// One table of the bases with its main object, its search twin and its use
// counter, opened by the shared protocol: mode 1 opens (creating a missing
// file, converting an old one at first use, re-indexing when the indexes
// differ), mode 2 releases one use and closes at the last, mode 3 rebuilds
// the indexes on request. Without a data folder set every mode gives false.
class TabelaFiscal {
public:
    explicit TabelaFiscal(DescritorTabelaFiscal descritor);
    TabelaFiscal(const TabelaFiscal&) = delete;
    TabelaFiscal& operator=(const TabelaFiscal&) = delete;

    bool Abrir(int modo);
    // Hands the opener's extra arguments to the table (see the descriptor).
    void ReceberArgumentos(const QStringList& argumentos)
    {
        if (descritor_.argumentos)
            descritor_.argumentos(argumentos);
    }
    // Mode 1 until the table is open: a table another holder keeps asks
    // "Repetir"/"Cancelar" with the lock text (Cancelar gives false); any
    // other failure gives false after its message ("Problemas na abertura
    // do arquivo de <descrição>." with the error, shown here for the tables
    // whose opener fails silently).
    bool AbrirComRepeticao();
    // Mode 2 until no use is left and the table is closed.
    void Fechar();
    // Closes both objects and forgets every use, as when the file they
    // hold is no longer the one the descriptor names.
    void Reiniciar();

    paradox::ParadoxTable* principal() { return &principal_; }
    paradox::ParadoxTable* pesquisa() { return descritor_.comGemea ? &pesquisa_ : &principal_; }
    int usos() const { return usos_; }
    const DescritorTabelaFiscal& descritor() const { return descritor_; }
    QString arquivo() const;

    // Whether the file's layout is older than the descriptor's (the file read
    // from its header; false for a missing file).
    bool layoutAntigo() const;
    // Converts the file to the descriptor's layout (built beside, swapped in
    // when every row is in). False, the file unchanged, when it could not.
    bool Converter();
    // Creates the file empty in the descriptor's layout, with its indexes and seeds.
    void Criar();

private:
    void fecharTudo();
    void abrirObjetos();
    bool falhou(const QString& mensagem);
    int contarIndicesAbrindo();
    QString descricaoIndices() const;
    QString copiaDaConversao() const;

    DescritorTabelaFiscal descritor_;
    paradox::ParadoxTable principal_;
    paradox::ParadoxTable pesquisa_;
    int usos_ = 0;
    bool perguntarOcupada_ = false;
    bool ultimaFalhaOcupada_ = false;
    QString ultimaFalha_;
    bool repetir_ = false;
};

}  // namespace kv
