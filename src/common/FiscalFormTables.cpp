/*
 * Sets up six tables of tax forms and settings in the fiscal folder, each as a descriptor given to
 * a TabelaFiscal. Hooks in the descriptors do the special work: the two form tables are emptied
 * when opened from closed, and a new export layout gets its default row. The CIAP assets and their
 * reversals have a variable file name, so their open methods pass the name part first and open
 * afterwards. That part is shared state, and it can change only while the table has no users.
 */
#include "common/FiscalFormTables.h"

#include "common/FiscalCodeTables.h"

namespace kv {

using paradox::FieldDef;
using paradox::ParadoxTable;

namespace {

// Starts with no search twin; the tables that have one switch it on afterwards. The name is fixed
// here, and the CIAP and reversal blocks replace it with a function that adds the current part.
DescritorTabelaFiscal tabelaDaPastaFiscal(const QString& nome, const QString& descricao, QList<FieldDef> campos,
                                          QStringList indices)
{
    DescritorTabelaFiscal d;
    d.descricao = descricao;
    d.pasta = PastaFiscal;
    d.nome = [nome] { return nome; };
    d.campos = std::move(campos);
    // Taken before the move below empties the list.
    d.indicesEsperados = int(indices.size());
    d.indices = std::move(indices);
    d.comGemea = false;
    return d;
}

// Every row deleted under the exclusive hold, the files written once.
void esvaziar(ParadoxTable& t)
{
    // The exclusive flag is changed while the table is closed, both here and at the end, so the
    // table is left closed and shared for the normal opening that follows.
    t.close();
    t.setExclusive(true);
    t.open();
    t.setDeferredWrites(true);
    // Deletes from the end until nothing is left; a table that is already empty skips the loop.
    while (!t.isEmpty()) {
        t.last();
        t.deleteRecord();
    }
    // The deferred deletions are written out before deferring is switched off and the table
    // closed.
    t.flush();
    t.setDeferredWrites(false);
    t.close();
    t.setExclusive(false);
}

// Each item fills two fields, its start and its length: Descricao gets 14 and DescricaoTam 40, so
// CDebito begins at 54. The names must match the list from which the constructor builds the ExpLay
// layout.
void semearLayout(ParadoxTable& t)
{
    const struct {
        const char* item;
        int inicio;
        int tamanho;
    } itens[] = {{"Dia", 1, 2},       {"Lote", 3, 7},     {"Historico", 13, 4},
                 {"Descricao", 14, 40}, {"CDebito", 54, 11}, {"CCredito", 65, 11},
                 {"CCDebito", 76, 4},  {"CCCredito", 80, 4}, {"Valor", 84, 12}};
    t.append();
    t.setValue("Codigo", 1);
    for (const auto& i : itens) {
        t.setValue(i.item, i.inicio);
        t.setValue(QString(i.item) + "Tam", i.tamanho);
    }
    t.post();
}

}  // namespace

QList<FieldDef> FiscalFormTables::estruturaGare()
{
    QList<FieldDef> campos = CamposFiscais(
        "Codigo:+ Contribuinte:A60 Endereco:A60 Municipio:A40 Estado:A2 Telefone:A15 CNAE:A20 Obs1:A60 "
        "Obs2:A60 Obs3:A60 Obs4:A60 Obs5:A60 Obs6:A60 Obs7:A60 Obs8:A60 Vencimento:D CodigoReceita:A10 "
        "InscricaoEstadual:A20 Cnpj:A20 InscricaonaDivida:A20 Referencia:A7 Aiim:A20 ValorReceita:N Juros:N "
        "Multa:N Acrescimo:N Honorarios:N Total:N CodOr:A3 IndProc:A1");
    // By position: Codigo, the indexed field, has to stay first in the layout.
    campos[0].required = true;
    return campos;
}

QList<FieldDef> FiscalFormTables::estruturaCiap()
{
    return CamposFiscais(
        "CInrbem:+ CInf:A9 CIcnpj:A15 CIrazao:A35 CIdesc:A40 CIcodred:A6 CIdtent:D CInumlivro:A3 CInumpag:A5 "
        "CIvlbem:N CIflagbaixa:L Lc_Codigo:A7 Lc_Ano:A4");
}

// ESnrbem holds the number that CInrbem gave the asset. It is a plain integer, not self-numbering,
// because the value comes from the other table.
QList<FieldDef> FiscalFormTables::estruturaEstornoCiap()
{
    return CamposFiscais(
        "EScodigo:+ ESnrbem:I ESdesc:A40 ESano:A4 ESmes:A2 ESnf:A6 ESmodelo:A3 ESdtent:D ESdtsaida:D "
        "EStipoestorno:A1 ESvalor:N ESfatmes:N ESfator:N ESvlgerado:N ESvlbem:N ESEvento:A30 ESLcto:A1");
}

// The part goes in before Abrir because the file name is built from it. It is passed in all modes,
// so a release may leave it out: the table is then in use and the hook ignores the new value.
bool FiscalFormTables::AbrirArquivoCiap(int modo, const QString& parte)
{
    ciap_->ReceberArgumentos({parte});
    return ciap_->Abrir(modo);
}

bool FiscalFormTables::AbrirArquivoEstornoCiap(int modo, const QString& parte)
{
    estorno_->ReceberArgumentos({parte});
    return estorno_->Abrir(modo);
}

// Several lambdas capture this and read the members when they run, so the object must stay where
// it was built; instance() provides that.
FiscalFormTables::FiscalFormTables()
{
    {
        DescritorTabelaFiscal d = tabelaDaPastaFiscal("Gare", "Gare", estruturaGare(), {"Codigo"});
        d.checagem = ChecagemIndices::Nenhuma;
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        d.falha = FalhaAbertura::Silenciosa;
        d.aoAbrirFechada = esvaziar;
        gare_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDaPastaFiscal(
            "darf", "darf",
            CamposFiscais("Sequencial:+ DataApuracao:A10 Cnpj:A18 CodReceita:A6 NumRef:A20 DataVencimento:A10 "
                          "ValorPrincipal:N ValorMulta:N ValorJuros:N ValorTotal:N Empresa:A40 Telefone:A20 "
                          "CodEmpresa:A4 Obs1:A80"),
            {"Sequencial"});
        d.nomeIndicePrimario = QStringLiteral("i_Sequencial");
        d.falha = FalhaAbertura::Silenciosa;
        d.aoAbrirFechada = esvaziar;
        darf_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        QList<FieldDef> campos =
            CamposFiscais("CodEmpresa:I Ano:I PgServ:I PgEntrada:I PgSaida:I PgFatura:I LivroEntrada:I LivroSaida:I");
        // The two required fields are CodEmpresa and Ano, which together form the index.
        campos[0].required = campos[1].required = true;
        DescritorTabelaFiscal d = tabelaDaPastaFiscal("CtlPag", QString::fromUtf8("Controle de Páginas"), campos,
                                                      {"CodEmpresa;Ano"});
        d.descricaoIndices = QString::fromUtf8("Numeração de Páginas");
        d.comGemea = true;
        paginas_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        QString lista = "Codigo:I";
        for (const char* item :
             {"Dia", "Lote", "Historico", "Descricao", "CDebito", "CCredito", "CCDebito", "CCCredito", "Valor"})
            lista += QString(" %1:I %1Tam:I").arg(item);
        const QByteArray texto = lista.toLatin1();
        QList<FieldDef> campos = CamposFiscais(texto.constData());
        // Codigo and Dia, the first two fields of the list built above.
        campos[0].required = campos[1].required = true;
        DescritorTabelaFiscal d = tabelaDaPastaFiscal("ExpLay", "LAYOUT CTB", campos, {"Codigo"});
        d.descricaoIndices = QStringLiteral("Layout Ctb");
        d.sementes = semearLayout;
        layout_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDaPastaFiscal("CIAP", "CIAP", estruturaCiap(), {"CInrbem"});
        d.nome = [this] { return "CIAP" + parteCiap_; };
        d.comGemea = true;
        d.sentinelas = NomesDosCampos(d.campos);
        d.conversao = ConversaoFiscal::Objeto;
        d.manterNumeros = true;
        d.argumentos = [this](const QStringList& a) {
            // The part is fixed while anyone uses the table: opened with "A" and asked again with
            // "B", it stays on CIAPA. ciap_ is read when the hook runs, by which time the table
            // below has been assigned.
            if (ciap_->usos() == 0)
                parteCiap_ = a.value(0);
        };
        ciap_ = std::make_unique<TabelaFiscal>(d);
    }
    {
        DescritorTabelaFiscal d = tabelaDaPastaFiscal("EST", "Estorno CIAP", estruturaEstornoCiap(),
                                                      {"EScodigo", "ESnrbem", "ESano;ESmes;ESnrbem", "ESnrbem;EStipoestorno"});
        d.nome = [this] { return "EST" + parteEstorno_; };
        d.descricaoIndices = QStringLiteral("Estorno de CIAP");
        d.comGemea = true;
        // Just these two fields are tested, not the whole layout as for CIAP, and type differences
        // are left aside by the next setting.
        d.sentinelas = {"ESEvento", "ESLcto"};
        d.checarTipos = false;
        d.conversao = ConversaoFiscal::Objeto;
        d.copia = [] { return QStringLiteral("ESTK"); };
        d.manterCopia = true;
        d.ajustarLinha = [](ParadoxTable&, ParadoxTable& novo) { novo.setValue("ESLcto", QStringLiteral("U")); };
        d.argumentos = [this](const QStringList& a) {
            if (estorno_->usos() == 0)
                parteEstorno_ = a.value(0);
        };
        estorno_ = std::make_unique<TabelaFiscal>(d);
    }
}

FiscalFormTables& FiscalFormTables::instance()
{
    // One object for the whole run; the lambdas made in the constructor hold its address.
    static FiscalFormTables tables;
    return tables;
}

}  // namespace kv
