/*
 * Derives the fiscal folders from the data folder and working month of the global configuration,
 * and opens the Paradox tables that descriptors define. Abrir drives the work: it points the
 * aliases, converts an outdated file at the first use, creates a missing file or checks the
 * indexes of an existing one, and then opens the objects. The use counter decides when mode 2
 * closes them. Exceptions caught there go to falhou, which shows what the descriptor asks for and
 * leaves the flags that AbrirComRepeticao reads to decide on another try.
 */
#include "common/FiscalBase.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FiscalLayouts.h"
#include "common/Formatting.h"
#include "common/ParadoxAliases.h"
#include "common/ParadoxMaintenance.h"
#include "common/TConverteTable.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxError;
using paradox::ParadoxTable;

namespace {

// folder/name, or the existing entry whose name matches it without regard to case.
QString subPasta(const QString& folder, const QString& name)
{
    // Where file names are case-sensitive, "fiscal" and "FISCAL" are two folders; taking the
    // existing one avoids creating a second beside it.
    const QDir dir(folder);
    for (const QString& e : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(name);
}

// Padding to six digits keeps the month at two: 32024 becomes "032024", from which MesArquivo
// takes "03" and AnoArquivo "2024".
QString mesAnoTexto()
{
    return StrZero(configuracaoGlobal().mesAno, 6);
}

// The pointer leads into the caller's list and is valid only while that list lives unchanged.
const FieldDef* campoDe(const QList<FieldDef>& fields, const QString& name)
{
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldDef& f) {
        return f.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == fields.end() ? nullptr : &*it;
}

}  // namespace

QString PastaBase()
{
    return QDir::cleanPath(configuracaoGlobal().dados);
}

QString PastaFiscal()
{
    return subPasta(PastaBase(), QStringLiteral("FISCAL"));
}

QString PastaFiscalAno()
{
    return subPasta(PastaFiscal(), AnoArquivo());
}

QString MesArquivo()
{
    return mesAnoTexto().left(2);
}

QString AnoArquivo()
{
    return mesAnoTexto().mid(2, 4);
}

void ApontarAliasesFiscais()
{
    static QString apontado;
    // Folder, month and company together form the key of the last setup, shared by all tables. The
    // folder test beside it repeats the setup when the year folder has been removed meanwhile.
    const QString agora = PastaBase() + '|' + mesAnoTexto() + '|' + configuracaoGlobal().codigo;
    if (agora == apontado && QDir(PastaFiscalAno()).exists())
        return;
    QDir().mkpath(PastaFiscalAno());
    ConfigurarAliasParadox(QStringLiteral("BASE"), PastaBase());
    ConfigurarAliasParadox(QStringLiteral("BASEFISCAL"), PastaFiscal());
    ConfigurarAliasParadox(QStringLiteral("BASEFISCALANO"), PastaFiscalAno());
    // Remembered last, so a setup that throws halfway is tried again at the next call.
    apontado = agora;
}

QList<FieldDef> CamposFiscais(const char* lista)
{
    using paradox::FieldType;
    QList<FieldDef> out;
    // Each item needs a colon followed by its kind: "NOME:A20" gives the name "NOME", kind 'A' and
    // size 20, while "DIA:D" keeps size 0. An unknown kind throws.
    for (const QString& item : QString::fromLatin1(lista).split(' ', Qt::SkipEmptyParts)) {
        const int colon = item.indexOf(':');
        const QString name = item.left(colon);
        const QChar kind = item.at(colon + 1);
        FieldDef f{name, FieldType::Alpha, 0, false};
        switch (kind.toLatin1()) {
        case 'A':
            f.size = item.mid(colon + 2).toInt();
            break;
        case 'M':
            f.type = FieldType::Memo;
            f.size = item.mid(colon + 2).toInt();
            break;
        case 'D': f.type = FieldType::Date; break;
        case 'S': f.type = FieldType::Short; break;
        case 'I': f.type = FieldType::Long; break;
        case 'N': f.type = FieldType::Number; break;
        case '$': f.type = FieldType::Currency; break;
        case 'L': f.type = FieldType::Logical; break;
        case 'T': f.type = FieldType::Time; break;
        case '@': f.type = FieldType::Timestamp; break;
        case '+': f.type = FieldType::AutoInc; break;
        default: throw ParadoxError("Unknown field kind in " + item);
        }
        out.append(f);
    }
    return out;
}

void CodigoMes(int mes, QString& texto)
{
    if (mes >= 1 && mes <= 12)
        texto = StrZero(mes, 2);
}

// True means the message was not about a lock, and falhou then goes on to its general text.
bool MensagemTabelaOcupada(const QString& descricao, const QString& mensagem)
{
    if (!paradox::isBusyOrLocked(mensagem))
        return true;
    MessageService::error(PegarNomeModulo(),
                          QString::fromUtf8("Não foi possível abrir a tabela [") + descricao + "], tente novamente.");
    return false;
}

TabelaFiscal::TabelaFiscal(DescritorTabelaFiscal descritor) : descritor_(std::move(descritor)) {}

QString TabelaFiscal::arquivo() const
{
    // Folder and name are functions asked anew at each call, so the path can follow a change of
    // the working year.
    return paradox::resolveFile(descritor_.pasta(), descritor_.nome() + ".db");
}

// The tests run in order and the first hit decides. A missing file is not old, because Abrir
// creates it, and a numbered layout answers alone, without the field tests below.
bool TabelaFiscal::layoutAntigo() const
{
    const QString file = arquivo();
    if (!QFile::exists(file))
        return false;
    if (descritor_.layout != 0)
        return PrecisaConverterLayout(descritor_.pasta(), descritor_.nome(), descritor_.layout);
    if (descritor_.copiaRestanteConverte &&
        QFile::exists(paradox::resolveFile(descritor_.pasta(), copiaDaConversao() + ".db")))
        return true;
    const QList<FieldDef> have = paradox::readStructure(file).fields;
    for (const QString& s : descritor_.sentinelas)
        if (!campoDe(have, s))
            return true;
    for (const QString& o : descritor_.obsoletos)
        if (campoDe(have, o))
            return true;
    // A field listed with size 30 but stored with 20 marks the file as old; one the file lacks is
    // passed over here.
    for (const auto& [name, size] : descritor_.tamanhos)
        if (const FieldDef* f = campoDe(have, name); f && f->size != size)
            return true;
    // A field kept under another type or size is out of date as well.
    for (const FieldDef& want : descritor_.checarTipos ? descritor_.campos : QList<FieldDef>())
        if (const FieldDef* f = campoDe(have, want.name); f && (f->type != want.type || f->size != want.size))
            return true;
    // A layout field that is absent from the file does not count by itself; only the sentinels
    // report missing fields.
    return false;
}

void TabelaFiscal::fecharTudo()
{
    pesquisa_.close();
    principal_.close();
}

void TabelaFiscal::abrirObjetos()
{
    // An object already open is left alone, so a further use does not disturb it.
    if (!principal_.active())
        principal_.open();
    if (descritor_.comGemea && !pesquisa_.active())
        pesquisa_.open();
}

void TabelaFiscal::Criar()
{
    const QString pasta = descritor_.pasta();
    fecharTudo();
    principal_.setDatabaseName(pasta);
    principal_.setTableName(descritor_.nome());
    principal_.setExclusive(true);
    principal_.setFieldDefs(descritor_.campos);
    // With a named primary key, the first index list only supplies the number of key fields:
    // "F1;F2" gives 2. The key fields must therefore lead campos in the same order. Without a name
    // the table is created with no key, and RecriarIndices builds the lists.
    const bool chaveNaCriacao = !descritor_.nomeIndicePrimario.isEmpty();
    principal_.createTable(chaveNaCriacao ? int(paradox::splitFieldList(descritor_.indices.value(0)).size()) : 0,
                           descritor_.nomeIndicePrimario);
    if (!chaveNaCriacao)
        RecriarIndices(principal_, descritor_.indices, pasta, 1, descricaoIndices());
    if (descritor_.sementes) {
        principal_.setExclusive(true);
        principal_.open();
        // Seed rows are written deferred and flushed together, instead of one write for each row.
        principal_.setDeferredWrites(true);
        descritor_.sementes(principal_);
        principal_.flush();
        principal_.setDeferredWrites(false);
        principal_.close();
    }
    // Exclusive use ends here because the main object and its search twin are later open on the
    // same file together.
    principal_.setExclusive(false);
}

bool TabelaFiscal::Converter()
{
    const QString pasta = descritor_.pasta();
    const QString nome = descritor_.nome();
    // Our own objects must let go of the file before it is replaced. A lock held elsewhere throws
    // instead of giving false, since Abrir ignores false and would go on to open the old file.
    fecharTudo();
    // The file is rebuilt under every holder's feet otherwise.
    if (paradox::ParadoxLock::heldElsewhere(arquivo()))
        throw ParadoxError(QStringLiteral("Table is busy."));
    if (descritor_.layout != 0) {
        if (!ConverterTabelaLayout(descritor_.layout, pasta, nome))
            return false;
        if (descritor_.aposConversao)
            descritor_.aposConversao();
        return true;
    }
    // The index files go first, under the base name the file really has on disk. With the table
    // gone, Abrir in mode 1 finds no file and creates an empty one. The aposConversao hook does
    // not run on this path.
    if (descritor_.conversao == ConversaoFiscal::Descartar) {
        ApagarArquivosIndices(QDir(pasta).filePath(QFileInfo(arquivo()).completeBaseName()));
        return QFile::remove(arquivo());
    }
    if (descritor_.conversao == ConversaoFiscal::Nenhuma)
        return false;
    TConverteTable conv;
    conv.SetCaminho(pasta);
    conv.SetTabela(nome);
    conv.SetTabelaAntiga(copiaDaConversao());
    conv.AjustarLinha = descritor_.ajustarLinha;
    conv.SetTabelaTemporaria("tmp" + nome);
    conv.SetDescricao(descricaoIndices());
    conv.SetCompararQuantidade(true);
    conv.IgnorarCamposAusentes = true;
    conv.CamposIgnorados = descritor_.naoCopiar;
    conv.ManterAutoIncremento = descritor_.manterNumeros;
    conv.ManterCopia = descritor_.manterCopia;
    conv.Forcar = true;
    // Campos is filled from slot 1 and Indices from slot 0, so campos[0] lands in Campos[1].
    for (int i = 0; i < descritor_.campos.size() && i + 1 < int(conv.Campos.size()); ++i) {
        const FieldDef& f = descritor_.campos[i];
        conv.Campos[i + 1] = {i + 1, f.name, f.type, f.size, f.required};
    }
    for (int i = 0; i < descritor_.indices.size() && i < int(conv.Indices.size()); ++i)
        conv.Indices[i] = descritor_.indices[i];
    if (!conv.Converter())
        return false;
    if (descritor_.aposConversao)
        descritor_.aposConversao();
    return true;
}

bool TabelaFiscal::AbrirComRepeticao()
{
    // While this is set, falhou offers Retry and Cancel for a busy table instead of a plain
    // message.
    perguntarOcupada_ = true;
    bool aberta = false;
    for (;;) {
        // Cleared before each try, because Abrir can give false without reaching falhou, as with
        // no data folder; an old answer left here would repeat the loop.
        repetir_ = false;
        ultimaFalhaOcupada_ = false;
        ultimaFalha_.clear();
        if (Abrir(1)) {
            aberta = principal_.active();
            break;
        }
        if (!ultimaFalhaOcupada_ && descritor_.falha == FalhaAbertura::Silenciosa && !ultimaFalha_.isEmpty())
            MessageService::error(PegarNomeModulo(),
                                  "Problemas na abertura do arquivo de " + descritor_.descricao + ".\n" + ultimaFalha_);
        // A busy table of the Empresa kind is never asked about, so repetir_ stays false and the
        // loop ends after one try.
        if (!ultimaFalhaOcupada_ || !repetir_)
            break;
    }
    perguntarOcupada_ = false;
    return aberta;
}

void TabelaFiscal::Reiniciar()
{
    fecharTudo();
    // At zero uses the next Abrir takes folder and name from the descriptor again.
    usos_ = 0;
}

void TabelaFiscal::Fechar()
{
    // Three uses go 3, 2, 1, 0 and the last call closes. The body runs at least once, so objects
    // open without a counted use are closed too, and a false result ends the loop.
    do {
        if (!Abrir(2))
            break;
    } while (usos_ > 0);
}

QString TabelaFiscal::copiaDaConversao() const
{
    return descritor_.copia ? descritor_.copia() : "K" + descritor_.nome();
}

QString TabelaFiscal::descricaoIndices() const
{
    return descritor_.descricaoIndices.isEmpty() ? descritor_.descricao : descritor_.descricaoIndices;
}

// The result is false on every path, so Abrir can return it directly; what varies is the message
// and the flags.
bool TabelaFiscal::falhou(const QString& mensagem)
{
    ultimaFalhaOcupada_ = paradox::isBusyOrLocked(mensagem);
    ultimaFalha_ = mensagem;
    if (perguntarOcupada_ && ultimaFalhaOcupada_ && descritor_.falha != FalhaAbertura::Empresa) {
        repetir_ = MessageService::question(PegarNomeModulo(),
                                            QString::fromUtf8("Não foi possível abrir a tabela [") +
                                                descritor_.descricao + "], tente novamente.",
                                            {MessageButton::Retry, MessageButton::Cancel},
                                            MessageButton::Retry) == MessageButton::Retry;
        return false;
    }
    switch (descritor_.falha) {
    case FalhaAbertura::Fiscal:
        if (!MensagemTabelaOcupada(descritor_.descricao, mensagem))
            return false;
        // An error that is no lock gets the same text as the Empresa kind.
        [[fallthrough]];
    case FalhaAbertura::Empresa:
        MessageService::error(PegarNomeModulo(),
                              "Problemas na abertura do arquivo de " + descritor_.descricao + ".\n" + mensagem);
        return false;
    case FalhaAbertura::Silenciosa:
        return false;
    }
    return false;
}

int TabelaFiscal::contarIndicesAbrindo()
{
    // The count is read from the open table, which then stays open for the
    // caller: opened and closed only to count, the rows would be read twice.
    // A table that is handed over closed (to aoAbrirFechada) is closed again.
    if (descritor_.aoAbrirFechada || principal_.active())
        return ContarIndices(principal_);
    try {
        principal_.open();
        return int(principal_.indexDefs().size());
    } catch (...) {
        return 999999999;  // as ContarIndices answers: the indexes are rebuilt
    }
}

bool TabelaFiscal::Abrir(int modo)
{
    // Without a data folder there is no base: nothing is created in
    // whatever folder the process happens to run in.
    if (configuracaoGlobal().dados.trimmed().isEmpty())
        return false;
    // Called outside the try block, so an exception from this hook reaches the caller.
    if (descritor_.aoChamar)
        descritor_.aoChamar(modo);
    // Set once this call has added its use. The catch block takes the use back only when the main
    // object is closed, so a failure of the twin alone leaves it counted.
    bool contou = false;
    try {
        ApontarAliasesFiscais();
        const QString pasta = descritor_.pasta();
        QDir().mkpath(pasta);
        if (descritor_.aCadaChamada)
            descritor_.aCadaChamada();
        // Names are set and layouts checked only while nobody uses the table; with uses left, the
        // objects stay on their file even if the descriptor now names another.
        if (usos_ == 0) {
            fecharTudo();
            principal_.setDatabaseName(pasta);
            principal_.setTableName(descritor_.nome());
            pesquisa_.setDatabaseName(pasta);
            pesquisa_.setTableName(descritor_.nome());
            // Mode 2 never checks, so releasing a table cannot start a conversion.
            const bool checar = modo == 1 || (descritor_.checarForaDoModo1 && modo != 2);
            if (checar && layoutAntigo())
                Converter();  // one that could not leaves the file as it was, opened so
        }
        // Rebuilding on request neither adds a use nor opens the objects through abrirObjetos.
        if (modo == 3) {
            RecriarIndices(principal_, descritor_.indices, pasta, 3, descricaoIndices());
            return true;
        }
        if (modo == 2) {
            // With two uses one remains and the table stays open; with one or none it is closed.
            if (usos_ > 1) {
                --usos_;
            } else {
                fecharTudo();
                usos_ = 0;
            }
            return true;
        }
        if (modo != 1)
            return true;
        ++usos_;
        contou = true;
        if (!QFile::exists(arquivo())) {
            Criar();
        } else if (descritor_.checagem == ChecagemIndices::Contagem ||
                   descritor_.checagem == ChecagemIndices::ContagemSalvoUm) {
            const int indices = contarIndicesAbrindo();
            // With 3 expected, a count of 2 rebuilds under both checks, while a count of 1
            // rebuilds under Contagem and is accepted under ContagemSalvoUm.
            if (indices != descritor_.indicesEsperados &&
                !(indices == 1 && descritor_.checagem == ChecagemIndices::ContagemSalvoUm))
                RecriarIndices(principal_, descritor_.indices, pasta, 1, descricaoIndices());
        } else if (descritor_.checagem == ChecagemIndices::ArquivoPrimario) {
            // The .px file holds a Paradox table's primary index, and its presence is all this
            // check asks.
            if (!QFile::exists(paradox::resolveFile(pasta, QFileInfo(arquivo()).completeBaseName() + ".px")))
                RecriarIndices(principal_, descritor_.indices, pasta, 1, descricaoIndices());
        }
        // A further use finds the main object active and skips the hook, so rows already in use
        // are not emptied.
        if (descritor_.aoAbrirFechada && !principal_.active())
            descritor_.aoAbrirFechada(principal_);
        abrirObjetos();
        return true;
    } catch (const std::exception& e) {
        // An open that failed is no use to be released.
        if (contou && !principal_.active())
            --usos_;
        // ParadoxError brings its own message; the text of any other exception is read as UTF-8.
        const auto* px = dynamic_cast<const ParadoxError*>(&e);
        return falhou(px ? px->message() : QString::fromUtf8(e.what()));
    }
}

}  // namespace kv
