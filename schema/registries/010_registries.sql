-- The general registries (companies, configuration, code tables, tax tables)
-- and the parties, products and fiscal operations. Columns, widths and keys
-- are those the registry forms read and write; tables whose forms are still
-- to come carry every column the shared data modules and lookups read.

-- The rest of the company row: address, documents, invoice kinds, links,
-- retentions, NF-e settings, and the columns other modules of the suite keep.
ALTER TABLE EMPRESAS
    ADD EM_ENDERECO                    VARCHAR(40),
    ADD EM_NUMERO                      VARCHAR(6),
    ADD EM_COMPLEMENTO                 VARCHAR(21),
    ADD EM_BAIRRO                      VARCHAR(30),
    ADD EM_CEP                         VARCHAR(9),
    ADD MU_CODIGOMUNICIPIO             INTEGER,
    ADD EM_TELEFONE                    VARCHAR(12),
    ADD EM_TELEFONE2                   VARCHAR(12),
    ADD EM_FAX                         VARCHAR(12),
    ADD EM_CONTATO                     VARCHAR(40),
    ADD EM_SITE                        VARCHAR(70),
    ADD EM_EMAIL                       VARCHAR(70),
    ADD EM_INSCESTADUAL                VARCHAR(20),
    ADD EM_CEI                         VARCHAR(12),
    ADD EM_CCM                         VARCHAR(12),
    ADD EM_CODIGOCNAE                  VARCHAR(7),
    ADD EM_FORNECEDORAUT               VARCHAR(1),
    ADD EM_CLIENTEAUT                  VARCHAR(1),
    ADD EM_NOTAMERCANTIL               VARCHAR(1),
    ADD EM_NOTASERVICOS                VARCHAR(1),
    ADD EM_NOTACONSOLIDADA             VARCHAR(1),
    ADD EM_NOTACOMPLEMENTAR            VARCHAR(1),
    ADD EM_NOTASIMPLIFICADA            VARCHAR(1),
    ADD EG_REGISTRO                    INTEGER,
    ADD EC_REGISTRO                    INTEGER,
    ADD DE_REGISTRO                    INTEGER,
    ADD CR_REGISTRO                    INTEGER,
    ADD EM_SEQCARIMBO                  INTEGER,
    ADD EM_DESCONTAR_INSS              VARCHAR(1),
    ADD EM_DESCONTAR_IRRF              VARCHAR(1),
    ADD EM_DESTACAR_ISS                VARCHAR(1),
    ADD EM_DESCONTAR_CONTSOCIAL        VARCHAR(1),
    ADD EM_DESCONTAR_COFINS            VARCHAR(1),
    ADD RE_REGISTRO_INSS               INTEGER,
    ADD RE_REGISTRO_IRRF               INTEGER,
    ADD RE_REGISTRO_ISS                INTEGER,
    ADD RE_REGISTRO_PIS                INTEGER,
    ADD RE_REGISTRO_COFINS             INTEGER,
    ADD EM_SSL                         VARCHAR(1),
    ADD EM_LOC_EQUIPTO                 VARCHAR(1),
    ADD EM_LOC_CONTR_NOME              VARCHAR(50),
    ADD EM_LOC_CONTR_RG                VARCHAR(10),
    ADD EM_LOC_CONTR_TESTEMUNHA        VARCHAR(50),
    ADD EM_LOC_CONTR_RGTESTEMUNHA      VARCHAR(10),
    ADD EM_BANNER                      BLOB SUB_TYPE 0,
    ADD NFE_QTDE_TENTATIVAS            INTEGER,
    ADD EM_CRT                         INTEGER,
    ADD EM_CERTIFICADO1                VARCHAR(200),
    ADD EM_CERTIFICADO2                VARCHAR(200),
    ADD EM_CERTIFICADO3                VARCHAR(200),
    ADD EM_TPIMP_DANFE                 VARCHAR(1),
    ADD EM_CAMINHO_IMPDANFE_RETRATO    VARCHAR(200),
    ADD EM_CAMINHO_IMPDANFE_PAISAGEM   VARCHAR(200),
    ADD EM_EMAIL_ENV_AUTOMATICO        VARCHAR(1),
    ADD EM_EMAIL_CCO                   BLOB SUB_TYPE 1,
    ADD EM_TIPOTRIB                    INTEGER,
    ADD EM_DTADESAOSN                  TIMESTAMP,
    ADD EM_ALQISSSN                    DOUBLE PRECISION,
    ADD EM_TIPO_TRANSMISSAO            VARCHAR(1),
    ADD EM_REG_ESPECIAL_TRIBUT         VARCHAR(1),
    ADD EM_INCENTIVADOR_CULTURAL       VARCHAR(1),
    ADD EM_ATIVIDADE                   VARCHAR(40),
    ADD EM_DDD                         VARCHAR(4),
    ADD EM_TIPOEMPRESA                 VARCHAR(10),
    ADD EM_NUMESTABELECIMENTO          INTEGER,
    ADD EM_RESPONSAVEL                 VARCHAR(40),
    ADD EM_CPFRESPONSAVEL              VARCHAR(11),
    ADD EM_RGRESPONSAVEL               VARCHAR(13),
    ADD EM_QUARESPONSAVEL              VARCHAR(18),
    ADD EM_FONERESPONSAVEL             VARCHAR(12),
    ADD EM_CONTADOR                    VARCHAR(35),
    ADD EM_CRCCONTADOR                 VARCHAR(15),
    ADD EM_QUACONTADOR                 VARCHAR(18),
    ADD EM_CPFCONTADOR                 VARCHAR(11),
    ADD EM_RGCONTADOR                  VARCHAR(13),
    ADD EM_JUCESP                      VARCHAR(14),
    ADD EM_REGCARTORIO                 VARCHAR(14),
    ADD EM_DATAREGISTRO                TIMESTAMP,
    ADD EM_CAPITALSOCIAL               DOUBLE PRECISION,
    ADD EM_VALORCESTABASICA            DOUBLE PRECISION,
    ADD EM_VALORREFEICAO               DOUBLE PRECISION,
    ADD EM_VALEREFEICAO                DOUBLE PRECISION,
    ADD EM_VALORARREDONDAMENTO         DOUBLE PRECISION,
    ADD EM_ADTOPAGAMENTOMES            VARCHAR(1),
    ADD EM_BASEHORASMES                INTEGER,
    ADD EM_BASEHORAS60                 VARCHAR(1),
    ADD EM_CALCULADSRHORAEXTRA         VARCHAR(1),
    ADD EM_BASEPIS                     VARCHAR(22),
    ADD EM_TIPOHORISTA                 VARCHAR(19),
    ADD EM_CALCULOMEDIA                VARCHAR(1),
    ADD EM_ACIDENTETRABALHO            DOUBLE PRECISION,
    ADD EM_RECURSOPROLABORE            VARCHAR(1),
    ADD EM_GPSPROLABORE                DOUBLE PRECISION,
    ADD EM_GPSAUTONOMO                 DOUBLE PRECISION,
    ADD EM_ISENCAOFILANTROPICA         DOUBLE PRECISION,
    ADD EM_GUIASDEPARTAMENTO           VARCHAR(1),
    ADD EM_NUMPROPRIETARIO             INTEGER,
    ADD EM_REGISTROINCRA               VARCHAR(13),
    ADD EM_NAOGERARAIS                 VARCHAR(1),
    ADD EM_DECLARACAGED                VARCHAR(10),
    ADD EM_ALTERACAGED                 VARCHAR(12),
    ADD EM_ALTERAENDCAGED              VARCHAR(1),
    ADD EM_ALTERACNAECAGED             VARCHAR(1),
    ADD EM_PARTPATCAGED                VARCHAR(1),
    ADD EM_TOMADORSERVCAGED            VARCHAR(1),
    ADD EM_DISTRITO                    VARCHAR(30),
    ADD EM_SUBDISTRITO                 VARCHAR(30),
    ADD BC_CODIGO                      INTEGER,
    ADD EM_CODIGOTERCEIROS             VARCHAR(4),
    ADD EM_AGENCIAFGTS                 VARCHAR(7),
    ADD EM_CONTAFGTS                   VARCHAR(15),
    ADD EM_CODEMPRSINDICATO            VARCHAR(20),
    ADD SI_REGISTRO                    INTEGER,
    ADD NT_CODIGO                      INTEGER,
    ADD CG_CODIGO                      INTEGER,
    ADD FP_CODIGO                      INTEGER,
    ADD RF_CODIGO                      INTEGER,
    ADD EM_QTDEDIASMES                 VARCHAR(1),
    ADD EM_PATVINCMAIOR5SM             INTEGER,
    ADD EM_PATVINCMENOR5SM             INTEGER,
    ADD EM_PATSERVPROPRIO              DOUBLE PRECISION,
    ADD EM_PATADMCOZINHAS              DOUBLE PRECISION,
    ADD EM_PATREFTRANSPOR              DOUBLE PRECISION,
    ADD EM_PATREFCONVENIO              DOUBLE PRECISION,
    ADD EM_PATCESTAALIMEN              DOUBLE PRECISION,
    ADD EM_PATALIMENCONVE              DOUBLE PRECISION,
    ADD EM_TIPOESTABELECIMENTO         VARCHAR(20),
    ADD EM_ASSINATURA1                 VARCHAR(40),
    ADD EM_ASSINATURA2                 VARCHAR(40),
    ADD EM_ASSINATURA3                 VARCHAR(40),
    ADD EM_DATAENCERRAMENTO            TIMESTAMP,
    ADD EM_PATHFOTOS                   VARCHAR(100),
    ADD EM_CALCULOPROFESSOR2           VARCHAR(1),
    ADD CG_REGISTRO                    INTEGER;

CREATE TABLE CERTIFICADOS_NFE (
    ID                             INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CERTIFICADO                    BLOB SUB_TYPE 1,
    DATA_VALIDADE                  TIMESTAMP,
    NUMEROSERIE                    VARCHAR(30),
    CONSTRAINT PK_CERTIFICADOS_NFE PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_CERTIFICADOS_NFE;

-- Divisions of a company, numbered within it.
CREATE TABLE DIVISAO (
    CECODEMP                       VARCHAR(4) NOT NULL,
    DV_REGISTRO                    INTEGER NOT NULL,
    DV_DESCRICAO                   VARCHAR(30),
    DV_DATA                        TIMESTAMP,
    CONSTRAINT PK_DIVISAO PRIMARY KEY (CECODEMP, DV_REGISTRO)
);

-- The configuration record. A company uses the row its EMPRESAS.CO_REGISTRO
-- names (maybe one owned by another company); CECODEMP is the owner. Keys are
-- the highest plus one.
CREATE TABLE CODIGOS (
    CO_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CO_JURRECEITA                  INTEGER,
    CO_MULRECEITA                  INTEGER,
    CO_CORRECEITA                  INTEGER,
    CO_DESRECEITA                  INTEGER,
    CO_SLDRECEITA                  INTEGER,
    CO_JURDESPESA                  INTEGER,
    CO_MULDESPESA                  INTEGER,
    CO_CORDESPESA                  INTEGER,
    CO_DESDESPESA                  INTEGER,
    CO_SLDDESPESA                  INTEGER,
    CO_TIPOFIXOR                   INTEGER,
    CO_TIPOFIXOD                   INTEGER,
    CO_CARACTER_SUFIXO             VARCHAR(1) DEFAULT '/',
    CO_DEFAULT_TIPO_SUFIXO         VARCHAR(1) DEFAULT '1',
    CO_COMPL_CAMPO_DOCUMENTO       VARCHAR(1),
    CO_ALTERATITULOBAIXADO         VARCHAR(1),
    CO_VALCODBARRA                 VARCHAR(1),
    CO_ALTERAR_NUMERO_AVISO        VARCHAR(1) DEFAULT 'N',
    TP_REGISTRO_PAGAR              INTEGER,
    TP_REGISTRO_RECEBER            INTEGER,
    TP_REGISTRO_EMISSAO_CHEQUE     INTEGER,
    DS_REGISTROPIS                 INTEGER,
    DS_REGISTROCOFINS              INTEGER,
    DS_REGISTROIRRF                INTEGER,
    CO_RECOPIS                     VARCHAR(10),
    CO_RECOCOFINS                  VARCHAR(10),
    CO_RECOIRRF                    VARCHAR(10),
    CFCODIGO_RECO                  INTEGER,
    CO_GERA_IMP_CPAGAR             VARCHAR(1),
    CO_COMPRASFIN                  VARCHAR(1) DEFAULT '3',
    CO_INAFOR                      INTEGER,
    RQ_NUMERO                      INTEGER,
    CO_PARTCOTACAO                 INTEGER,
    CO_CASASENTRADA                INTEGER,
    CO_PEDIDO                      INTEGER,
    CO_PRODFORN                    VARCHAR(1),
    CO_1PEDPORNOTA                 VARCHAR(1),
    CO_LIMITAOBSITEMREQ            VARCHAR(1),
    FLGCCSP                        VARCHAR(1),
    CO_EST_DESC                    VARCHAR(1),
    CO_EST_IPI                     VARCHAR(1),
    CO_EST_PIS                     VARCHAR(1),
    CO_EST_COFINS                  VARCHAR(1),
    CO_EST_ICMS                    VARCHAR(1),
    CO_EST_ICMSRET                 VARCHAR(1),
    CO_EST_SEGURO                  VARCHAR(1),
    CO_EST_FRETE                   VARCHAR(1),
    CO_EST_OUTROS                  VARCHAR(1),
    CO_EST_SISCOMEX                VARCHAR(1),
    CO_EST_II                      VARCHAR(1),
    CO_EST_CAPATASIA               VARCHAR(1),
    CO_VENDASFIN                   VARCHAR(1) DEFAULT '3',
    CON_CLI_PELO_VENDEDOR          VARCHAR(1),
    CFCODIGO                       INTEGER,
    CO_IPICOMISSAO                 VARCHAR(1),
    CO_UNDMEDMULTIPLA              VARCHAR(1),
    CO_FRETEITEM                   VARCHAR(1),
    CO_EST_RESERVA_AUTO            VARCHAR(1),
    CO_BAIXAAUTOCRECEBER           VARCHAR(1),
    SUFIXO_ORCAMENTO               VARCHAR(4),
    SUFIXO_PEDIDO                  VARCHAR(4),
    OS_SUFIXO                      VARCHAR(4),
    CO_DIASINATIVO                 INTEGER,
    CO_TITPED                      VARCHAR(25),
    CO_PVLOGO                      VARCHAR(1),
    CO_PVENDERECO                  VARCHAR(1),
    CO_PVNUMERO                    VARCHAR(1),
    CO_PVBAIRRO                    VARCHAR(1),
    CO_PVCEP                       VARCHAR(1),
    CO_PVFONE                      VARCHAR(1),
    CO_PVFAX                       VARCHAR(1),
    CO_PVCNPJ                      VARCHAR(1),
    CO_PVINSCEST                   VARCHAR(1),
    CO_TITORC                      VARCHAR(20),
    CO_NUMSEQNOTA                  VARCHAR(1),
    CO_NFSAIDACARIMBOS             INTEGER,
    CO_CASASSAIDA                  INTEGER,
    CO_SERIEM1                     VARCHAR(4),
    CO_SERIEM2                     VARCHAR(4),
    CO_SERIEM3                     VARCHAR(4),
    CO_SERIEM4                     VARCHAR(4),
    CO_SERIES1                     VARCHAR(4),
    CO_SERIES2                     VARCHAR(4),
    CO_SERIES3                     VARCHAR(4),
    CO_SERIES4                     VARCHAR(4),
    CO_CODIGO_LAYOUT_NF            VARCHAR(2),
    CO_NFSAIDAITENS_LIMITE         VARCHAR(1),
    CO_NFSAIDAITENS                INTEGER,
    CO_LAYOUT_FATURA_LINHA         INTEGER,
    CO_NFSAIDACOL                  INTEGER,
    CO_FRETE_PAGO_EMITENTE         VARCHAR(1),
    CO_SUGERIR_DT_SAIDA_NF         VARCHAR(1),
    NO_REGISTRO                    INTEGER,
    CO_CODIGO_LAYOUT_NF_SERVICO    VARCHAR(2),
    CO_ITENSNF_SERVICO             INTEGER,
    CO_LIMITE_LINHAS_OBS_PADRAO    INTEGER,
    CO_LIMITE_COLUNAS_OBS_PADRAO   INTEGER,
    CO_CONDENSADO_OBS_PADRAO       VARCHAR(1),
    CO_VLRMINIMOIRRF               DOUBLE PRECISION,
    CO_VLRMINIMOINSS               DOUBLE PRECISION,
    CO_BASEMINIMACOFINS            DOUBLE PRECISION,
    CO_EPPME                       VARCHAR(1),
    CO_EPPMEBASEPERC               DOUBLE PRECISION,
    CO_EPPMEALIQICMS               DOUBLE PRECISION,
    CO_RETENCAOIMPFONTE            VARCHAR(1),
    CO_COMPRASPRODUTO              VARCHAR(1) DEFAULT '0',
    CO_VENDASPRODUTO               VARCHAR(1) DEFAULT '0',
    CO_MOSTRA_ESTOQUE_PEDIDO       VARCHAR(1),
    CO_PRODUTO_NEGATIVO_PEDIDO     VARCHAR(1),
    CO_MOSTRA_ESTOQUE_FATURAMENTO  VARCHAR(1),
    CO_PRODUTO_NEGATIVO            VARCHAR(1),
    CO_AJUSTE                      INTEGER,
    CO_DESCRDEB1                   VARCHAR(40),
    CO_DESCRDEB2                   VARCHAR(40),
    CO_DESCRDEB3                   VARCHAR(40),
    CO_DESCRDEB4                   VARCHAR(40),
    CO_DESCRDEB5                   VARCHAR(40),
    CO_DESCRCRED1                  VARCHAR(40),
    CO_DESCRCRED2                  VARCHAR(40),
    CO_DESCRCRED3                  VARCHAR(40),
    CO_DESCRCRED4                  VARCHAR(40),
    CO_DESCRCRED5                  VARCHAR(40),
    CO_PARTIDASIMPLESDESP          VARCHAR(1),
    CO_BXCLIDESCRCRED1             VARCHAR(40),
    CO_BXCLIDESCRCRED2             VARCHAR(40),
    CO_BXCLIDESCRCRED3             VARCHAR(40),
    CO_BXCLIDESCRCRED4             VARCHAR(40),
    CO_BXCLIDESCRCRED5             VARCHAR(40),
    CO_BXCLIDESCRDEB1              VARCHAR(40),
    CO_BXCLIDESCRDEB2              VARCHAR(40),
    CO_BXCLIDESCRDEB3              VARCHAR(40),
    CO_BXCLIDESCRDEB4              VARCHAR(40),
    CO_BXCLIDESCRDEB5              VARCHAR(40),
    CO_PARTIDASIMPLESREC           VARCHAR(1),
    CO_PROVFORDESCRDEB1            VARCHAR(40),
    CO_PROVFORDESCRDEB2            VARCHAR(40),
    CO_PROVFORDESCRDEB3            VARCHAR(40),
    CO_PROVFORDESCRDEB4            VARCHAR(40),
    CO_PROVFORDESCRDEB5            VARCHAR(40),
    CO_PROVFORDESCRCRED1           VARCHAR(40),
    CO_PROVFORDESCRCRED2           VARCHAR(40),
    CO_PROVFORDESCRCRED3           VARCHAR(40),
    CO_PROVFORDESCRCRED4           VARCHAR(40),
    CO_PROVFORDESCRCRED5           VARCHAR(40),
    CO_PARTIDASIMPLESPROVDESP      VARCHAR(1),
    CO_PROVCLIDESCRDEB1            VARCHAR(40),
    CO_PROVCLIDESCRDEB2            VARCHAR(40),
    CO_PROVCLIDESCRDEB3            VARCHAR(40),
    CO_PROVCLIDESCRDEB4            VARCHAR(40),
    CO_PROVCLIDESCRDEB5            VARCHAR(40),
    CO_PROVCLIDESCRCRED1           VARCHAR(40),
    CO_PROVCLIDESCRCRED2           VARCHAR(40),
    CO_PROVCLIDESCRCRED3           VARCHAR(40),
    CO_PROVCLIDESCRCRED4           VARCHAR(40),
    CO_PROVCLIDESCRCRED5           VARCHAR(40),
    CO_PARTIDASIMPLESPROVREC       VARCHAR(1),
    CO_GRUPOCONTABILCLIENTE        VARCHAR(15),
    CO_GRUPOCONTABILFORNECEDOR     VARCHAR(15),
    CO_INTEGRAR_FISCAL             VARCHAR(1),
    CO_HIST_TIT_MOVTO_BANCO        VARCHAR(1),
    CO_MAXLOG                      INTEGER,
    CO_CONSISTECNPJ                VARCHAR(1),
    MASKCENTROCUSTO                VARCHAR(15),
    CO_CAMINHO_IMPORTACAO          VARCHAR(60),
    CO_NFE                         SMALLINT,
    CO_NFECERTIFICADO              SMALLINT,
    NFE_TIPO_EMISSAO               INTEGER DEFAULT 1,
    NFE_DT_CONTIGENCIA             TIMESTAMP,
    NFE_JST_CONTIGENCIA            VARCHAR(200),
    CO_LAYOUT_FATURA               INTEGER,
    CO_USAE_LAYOUT_FATURA          VARCHAR(1),
    DS_REGISTRO                    INTEGER,
    CO_KVFROTA                     INTEGER,
    CONSTRAINT PK_CODIGOS PRIMARY KEY (CO_REGISTRO)
);

CREATE INDEX IX_CODIGOS_EMPRESA ON CODIGOS (CECODEMP);

-- IBGE municipality codes: seven digits, the first two the state's code.
-- The code is typed, never generated.
CREATE TABLE CODMUN (
    MU_CODIGOMUNICIPIO             INTEGER NOT NULL,
    MU_DESCRICAO                   VARCHAR(40),
    CONSTRAINT PK_CODMUN PRIMARY KEY (MU_CODIGOMUNICIPIO)
);

CREATE GENERATOR GEN_UF;

-- States, with the pseudo-state EX (abroad). No form keeps this table; these
-- are the columns its readers use (UF_CD the IBGE state code, UF_ZFM the
-- free-trade-zone flag).
CREATE TABLE UF (
    UF_REGISTRO                    INTEGER NOT NULL,
    UF_UF                          VARCHAR(2),
    UF_ZFM                         VARCHAR(1),
    UF_CD                          VARCHAR(2),
    UF_EXTENSO                     VARCHAR(30),
    MU_CODIGOMUNICIPIO             INTEGER,
    CONSTRAINT PK_UF PRIMARY KEY (UF_REGISTRO)
);

CREATE UNIQUE INDEX UX_UF_UF ON UF (UF_UF);

-- Countries (BACEN code, the three-letter abbreviation the parties store,
-- the name). No form keeps this table: the columns its readers use.
CREATE TABLE TABELA_PAISES (
    CODIGO                         INTEGER NOT NULL,
    SIGLA                          VARCHAR(3),
    NOME                           VARCHAR(60),
    CONSTRAINT PK_TABELA_PAISES PRIMARY KEY (CODIGO)
);

CREATE GENERATOR GEN_FERIADOS;

-- Holidays per municipality; municipality 0 holds the national ones. No
-- form keeps this table: the columns its readers use, a key and a name.
CREATE TABLE FERIADOS (
    FE_REGISTRO                    INTEGER NOT NULL,
    FE_CODIGOMUNICIPIO             INTEGER,
    FE_DATA                        DATE,
    FE_DESCRICAO                   VARCHAR(40),
    CONSTRAINT PK_FERIADOS PRIMARY KEY (FE_REGISTRO)
);

CREATE INDEX IX_FERIADOS_DATA ON FERIADOS (FE_CODIGOMUNICIPIO, FE_DATA);

CREATE GENERATOR GEN_FORMAPAGTO;

-- Payment terms, shared by all companies. The drop-down columns keep the
-- whole item text ("1 - Direto"); readers compare its first character.
CREATE TABLE FORMAPAGTO (
    FO_REGISTRO                    INTEGER NOT NULL,
    FO_CODIGO                      VARCHAR(5),
    FO_DESCRICAO                   VARCHAR(30),
    FO_REDUZIDA                    VARCHAR(10),
    FO_QTDPARCELAS                 INTEGER,
    FO_TTDIAS                      INTEGER,
    FO_INTERVALODIAS               INTEGER,
    FO_INICIO                      VARCHAR(20) DEFAULT '1 - Direto',
    FO_RECSABADO                   VARCHAR(15) DEFAULT '1 - Permanece',
    FO_RECDOMINGO                  VARCHAR(15) DEFAULT '1 - Permanece',
    FO_RECFERIADO                  VARCHAR(15) DEFAULT '1 - Permanece',
    FO_DESSABADO                   VARCHAR(15) DEFAULT '1 - Permanece',
    FO_DESDOMINGO                  VARCHAR(15) DEFAULT '1 - Permanece',
    FO_DESFERIADO                  VARCHAR(15) DEFAULT '1 - Permanece',
    FO_INTERVALOSALTERNADOS        VARCHAR(1),
    FO_PARCELA01                   INTEGER,
    FO_PARCELA02                   INTEGER,
    FO_PARCELA03                   INTEGER,
    FO_PARCELA04                   INTEGER,
    FO_PARCELA05                   INTEGER,
    FO_PARCELA06                   INTEGER,
    FO_PARCELA07                   INTEGER,
    FO_PARCELA08                   INTEGER,
    FO_PARCELA09                   INTEGER,
    FO_PARCELA10                   INTEGER,
    TIPO                           SMALLINT DEFAULT 2,
    FP_TIPOTOTAL                   INTEGER,
    CONSTRAINT PK_FORMAPAGTO PRIMARY KEY (FO_REGISTRO)
);

-- The rest of the seller row.
ALTER TABLE VENDEDORES
    ADD VE_CNPJ                        VARCHAR(15),
    ADD VE_CPF                         VARCHAR(11),
    ADD VE_RG                          VARCHAR(14),
    ADD VE_INSC                        VARCHAR(20),
    ADD VE_ENDERECO                    VARCHAR(40),
    ADD VE_NUMERO                      VARCHAR(6),
    ADD VE_COMPLEMENTO                 VARCHAR(21),
    ADD VE_BAIRRO                      VARCHAR(30),
    ADD VE_CIDADE                      VARCHAR(30),
    ADD VE_UF                          VARCHAR(2),
    ADD VE_CEP                         VARCHAR(8),
    ADD VE_FONE                        VARCHAR(12),
    ADD VE_EMAIL                       VARCHAR(70),
    ADD VE_DEPARTAMENTO                VARCHAR(30),
    ADD VE_COMISSAO                    DOUBLE PRECISION,
    ADD MASCARACOMISSAO                VARCHAR(5),
    ADD VE_CLASSIFICACAO               VARCHAR(1),
    ADD VE_GERENCIA                    INTEGER,
    ADD VE_ASSINATURA                  BLOB SUB_TYPE 0,
    ADD VE_APROVAPEDIDO                VARCHAR(1);

CREATE GENERATOR GEN_VE_OBS;

-- A seller's notes, one row per memo line.
CREATE TABLE VE_OBS (
    VEO_REGISTRO                   INTEGER NOT NULL,
    VE_REGISTRO                    INTEGER,
    VEO_DESCRICAO                  VARCHAR(70),
    CONSTRAINT PK_VE_OBS PRIMARY KEY (VEO_REGISTRO)
);

CREATE GENERATOR GEN_TRANSPORTADORA;

-- Carriers, shared by all companies. TR_CNPJ keeps 15 digits (a 14-digit
-- CNPJ with a leading zero).
CREATE TABLE TRANSPORTADORA (
    TR_REGISTRO                    INTEGER NOT NULL,
    TR_CODIGO                      INTEGER,
    TR_NOME                        VARCHAR(40),
    TR_CNPJ                        VARCHAR(15),
    TR_CPF                         VARCHAR(11),
    TR_INSCEST                     VARCHAR(20),
    TR_ENDERECO                    VARCHAR(50),
    TR_NUMERO                      VARCHAR(6),
    TR_COMPLEMENTO                 VARCHAR(20),
    TR_BAIRRO                      VARCHAR(30),
    TR_CEP                         VARCHAR(8),
    TR_CIDADE                      VARCHAR(30),
    TR_ESTADO                      VARCHAR(2),
    TR_FONE                        VARCHAR(15),
    TR_PLACA                       VARCHAR(7),
    TR_PLACAMUNICIPIO              VARCHAR(30),
    TR_PLACAUF                     VARCHAR(2),
    TR_DDD                         VARCHAR(4),
    TR_FAX                         VARCHAR(12),
    TT_REGISTRO                    INTEGER,
    CONSTRAINT PK_TRANSPORTADORA PRIMARY KEY (TR_REGISTRO)
);

CREATE INDEX IX_TRANSPORTADORA_CODIGO ON TRANSPORTADORA (TR_CODIGO);

-- Activities, shared by all companies; the four-digit code is the key.
CREATE TABLE ATIVIDADE (
    AT_CODIGO                      VARCHAR(4) NOT NULL,
    AT_DESCRICAO                   VARCHAR(40),
    AT_CONCESSIONARIA              VARCHAR(1),
    CONSTRAINT PK_ATIVIDADE PRIMARY KEY (AT_CODIGO)
);

CREATE GENERATOR GEN_GRUPOPRODUTO;

-- Product groups of the product-registry company.
CREATE TABLE GRUPOPRODUTO (
    GR_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    GR_CODIGO                      INTEGER,
    GR_DESCRICAO                   VARCHAR(40),
    GR_CODGRUPO                    VARCHAR(4),
    CONSTRAINT PK_GRUPOPRODUTO PRIMARY KEY (GR_REGISTRO)
);

CREATE GENERATOR GEN_CARIMBOSNF;

-- Invoice stamps.
CREATE TABLE CARIMBOSNF (
    CR_REGISTRO                    INTEGER NOT NULL,
    CR_TITULO                      VARCHAR(20),
    CR_LINHA1                      VARCHAR(40),
    CR_LINHA2                      VARCHAR(40),
    CR_LINHA3                      VARCHAR(40),
    CR_LINHA4                      VARCHAR(40),
    CR_LINHA5                      VARCHAR(40),
    CONSTRAINT PK_CARIMBOSNF PRIMARY KEY (CR_REGISTRO)
);

CREATE GENERATOR GEN_OBSERVACAO_PADRAO;

-- Standard invoice notes.
CREATE TABLE OBSERVACAO_PADRAO (
    OBS_REGISTRO                   INTEGER NOT NULL,
    OBS_TITULO                     VARCHAR(30),
    OBS1                           VARCHAR(80),
    OBS2                           VARCHAR(80),
    OBS3                           VARCHAR(80),
    OBS4                           VARCHAR(80),
    OBS5                           VARCHAR(80),
    OBS6                           VARCHAR(80),
    OBS7                           VARCHAR(80),
    OBS8                           VARCHAR(80),
    OBS9                           VARCHAR(80),
    OBS10                          VARCHAR(80),
    CONSTRAINT PK_OBSERVACAO_PADRAO PRIMARY KEY (OBS_REGISTRO)
);

CREATE GENERATOR GEN_CLI_EDCOBRANCA;

-- A client's addresses of one kind, coded "000001", "000002"... per client.
CREATE TABLE CLI_EDCOBRANCA (
    CB_REGISTRO                    INTEGER NOT NULL,
    CFCODIGO                       INTEGER,
    CB_CODIGO                      VARCHAR(6),
    CB_APELIDO                     VARCHAR(20),
    CB_CEP                         VARCHAR(8),
    CB_ESTADO                      VARCHAR(2),
    CB_ENDERECO                    VARCHAR(50),
    CB_NUMERO                      VARCHAR(6),
    CB_COMPLEMENTO                 VARCHAR(20),
    CB_BAIRRO                      VARCHAR(30),
    CB_CIDADE                      VARCHAR(30),
    CB_TELEFONE                    VARCHAR(15),
    CB_EMAIL                       VARCHAR(40),
    CB_CNPJ                        VARCHAR(15),
    CONSTRAINT PK_CLI_EDCOBRANCA PRIMARY KEY (CB_REGISTRO)
);

CREATE INDEX IX_CLI_EDCOBRANCA_CLIENTE ON CLI_EDCOBRANCA (CFCODIGO, CB_CODIGO);

CREATE GENERATOR GEN_CLI_EDENTREGA;

CREATE TABLE CLI_EDENTREGA (
    CG_REGISTRO                    INTEGER NOT NULL,
    CFCODIGO                       INTEGER,
    CG_CODIGO                      VARCHAR(6),
    CG_APELIDO                     VARCHAR(20),
    CG_CEP                         VARCHAR(8),
    CG_ESTADO                      VARCHAR(2),
    CG_ENDERECO                    VARCHAR(50),
    CG_NUMERO                      VARCHAR(6),
    CG_COMPLEMENTO                 VARCHAR(20),
    CG_BAIRRO                      VARCHAR(30),
    CG_CIDADE                      VARCHAR(30),
    CG_TELEFONE                    VARCHAR(15),
    CG_EMAIL                       VARCHAR(40),
    CG_INSC                        VARCHAR(20),
    CG_CONTATO                     VARCHAR(40),
    CG_DEPARTAMENTO                VARCHAR(40),
    CONSTRAINT PK_CLI_EDENTREGA PRIMARY KEY (CG_REGISTRO)
);

CREATE INDEX IX_CLI_EDENTREGA_CLIENTE ON CLI_EDENTREGA (CFCODIGO, CG_CODIGO);

CREATE GENERATOR GEN_CLI_EDFATURAMENTO;

CREATE TABLE CLI_EDFATURAMENTO (
    CF_REGISTRO                    INTEGER NOT NULL,
    CFCODIGO                       INTEGER,
    CF_CODIGO                      VARCHAR(6),
    CF_APELIDO                     VARCHAR(20),
    CF_CEP                         VARCHAR(8),
    CF_ESTADO                      VARCHAR(2),
    CF_ENDERECO                    VARCHAR(50),
    CF_NUMERO                      VARCHAR(6),
    CF_COMPLEMENTO                 VARCHAR(20),
    CF_BAIRRO                      VARCHAR(30),
    CF_CIDADE                      VARCHAR(30),
    CF_TELEFONE                    VARCHAR(15),
    CF_EMAIL                       VARCHAR(40),
    CONSTRAINT PK_CLI_EDFATURAMENTO PRIMARY KEY (CF_REGISTRO)
);

CREATE INDEX IX_CLI_EDFATURAMENTO_CLIENTE ON CLI_EDFATURAMENTO (CFCODIGO, CF_CODIGO);

CREATE GENERATOR GEN_CLI_COBRANCA;

-- Collection data a client names. No form keeps it yet: the columns its
-- readers use.
CREATE TABLE CLI_COBRANCA (
    CM_REGISTRO                    INTEGER NOT NULL,
    CM_DESCRICAO                   VARCHAR(40),
    CONSTRAINT PK_CLI_COBRANCA PRIMARY KEY (CM_REGISTRO)
);

CREATE GENERATOR GEN_RECEITAS;

-- Revenue codes of the revenue/expense registry company: group RE_COD1 and
-- item RE_COD2, three digits each.
CREATE TABLE RECEITAS (
    RE_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    RE_COD1                        SMALLINT,
    RE_COD2                        SMALLINT,
    RE_DESC1                       VARCHAR(40),
    RE_DESC2                       VARCHAR(40),
    RE_CTDEB                       VARCHAR(5),
    RE_CTCRE                       VARCHAR(5),
    RE_CONTACOMPLETA               VARCHAR(15),
    RE_CONTACOMPLETACRED           VARCHAR(15),
    RE_REDUTOR                     VARCHAR(1),
    RE_JUROS                       VARCHAR(1),
    RE_MULTA                       VARCHAR(1),
    RE_DESCONTO                    VARCHAR(1),
    RE_LIBERACONTABILIDADE         VARCHAR(1) DEFAULT 'S',
    RE_LIB_PELOVLRLIQUIDO          VARCHAR(1),
    RE_RECVINCULADA                INTEGER,
    RE_PERCVINCULADA               DOUBLE PRECISION,
    RE_REDVINCULADA                VARCHAR(1) DEFAULT 'N',
    CONSTRAINT PK_RECEITAS PRIMARY KEY (RE_REGISTRO)
);

CREATE INDEX IX_RECEITAS_CODIGO ON RECEITAS (CECODEMP, RE_COD1, RE_COD2);

CREATE GENERATOR GEN_DEPARTAMENTOS;

-- Cost centres of the cost-centre registry company.
CREATE TABLE DEPARTAMENTOS (
    DE_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    DE_CODIGO                      INTEGER,
    DE_DESCRICAO                   VARCHAR(40),
    CODCENTROCUSTO                 VARCHAR(12),
    DE_COLABORADORES               SMALLINT,
    CECODEMP_CC                    VARCHAR(4),
    CONSTRAINT PK_DEPARTAMENTOS PRIMARY KEY (DE_REGISTRO)
);

CREATE INDEX IX_DEPARTAMENTOS_CODIGO ON DEPARTAMENTOS (CECODEMP, DE_CODIGO);

CREATE GENERATOR GEN_IMPOSTO_CPAGAR;

-- Taxes withheld on payables, shared by all companies.
CREATE TABLE IMPOSTO_CPAGAR (
    IP_REGISTRO                    INTEGER NOT NULL,
    DS_REGISTRO                    INTEGER,
    DS_NOVA_DESPESA                INTEGER,
    IP_COD_RECOLHIMENTO            VARCHAR(10),
    IP_PERCENTUAL                  DOUBLE PRECISION,
    VAL_RECOLHIMENTO_GUIA          DOUBLE PRECISION,
    VAL_LIMITE_BASE_CALC           DOUBLE PRECISION,
    FLG_CALC_TIPO_OPER             VARCHAR(1) DEFAULT 'N',
    FLG_TIPO_GUIAS                 VARCHAR(1) DEFAULT 'D',
    CFCODIGO                       INTEGER,
    CONSTRAINT PK_IMPOSTO_CPAGAR PRIMARY KEY (IP_REGISTRO)
);

CREATE GENERATOR GEN_FATORICMS;

-- ICMS price factors per rate.
CREATE TABLE FATORICMS (
    FI_REGISTRO                    INTEGER NOT NULL,
    FI_ALQ                         DOUBLE PRECISION,
    FI_FATOR                       DOUBLE PRECISION,
    CONSTRAINT PK_FATORICMS PRIMARY KEY (FI_REGISTRO)
);

-- ICMS tax situations; other tables refer to RTC_CODIGO. Keys are the highest
-- plus one.
CREATE TABLE ICMSTRIB (
    RTC_REGISTRO                   INTEGER NOT NULL,
    RTC_CODIGO                     VARCHAR(3),
    RTC_ORIGINAL                   VARCHAR(30),
    RTC_DESCRICAO                  VARCHAR(250),
    RTC_TIPO                       VARCHAR(1),
    SUBSTITUICAO                   VARCHAR(1) DEFAULT 'N',
    CONSTRAINT PK_ICMSTRIB PRIMARY KEY (RTC_REGISTRO)
);

CREATE GENERATOR GEN_ALQICMS;

-- Interstate ICMS rates: row = destination state, column = state of origin.
CREATE TABLE ALQICMS (
    AL_REGISTRO                    INTEGER NOT NULL,
    AL_DESTINO                     VARCHAR(2),
    AC_                            DOUBLE PRECISION,
    AL_                            DOUBLE PRECISION,
    AM_                            DOUBLE PRECISION,
    AP_                            DOUBLE PRECISION,
    BA_                            DOUBLE PRECISION,
    CE_                            DOUBLE PRECISION,
    DF_                            DOUBLE PRECISION,
    ES_                            DOUBLE PRECISION,
    GO_                            DOUBLE PRECISION,
    MA_                            DOUBLE PRECISION,
    MG_                            DOUBLE PRECISION,
    MS_                            DOUBLE PRECISION,
    MT_                            DOUBLE PRECISION,
    PA_                            DOUBLE PRECISION,
    PB_                            DOUBLE PRECISION,
    PE_                            DOUBLE PRECISION,
    PI_                            DOUBLE PRECISION,
    PR_                            DOUBLE PRECISION,
    RJ_                            DOUBLE PRECISION,
    RN_                            DOUBLE PRECISION,
    RO_                            DOUBLE PRECISION,
    RR_                            DOUBLE PRECISION,
    RS_                            DOUBLE PRECISION,
    SC_                            DOUBLE PRECISION,
    SE_                            DOUBLE PRECISION,
    SP_                            DOUBLE PRECISION,
    TO_                            DOUBLE PRECISION,
    CONSTRAINT PK_ALQICMS PRIMARY KEY (AL_REGISTRO)
);

-- Simples ICMS rate bands.
CREATE TABLE PLANILHA_SIMPLES_ICMS (
    PSI_REGISTRO                   INTEGER NOT NULL,
    PSI_FAIXA_DE                   DOUBLE PRECISION,
    PSI_FAIXA_ATE                  DOUBLE PRECISION,
    PSI_ALIQ_ICMS                  DOUBLE PRECISION,
    CONSTRAINT PK_PLANILHA_SIMPLES_ICMS PRIMARY KEY (PSI_REGISTRO)
);

CREATE GENERATOR GEN_IPITRIB;

-- IPI tax situations, referred to by RTI_CODIGO. No form keeps this table
-- yet: the columns its readers use, laid out as ICMSTRIB.
CREATE TABLE IPITRIB (
    RTI_REGISTRO                   INTEGER NOT NULL,
    RTI_CODIGO                     VARCHAR(3),
    RTI_DESCRICAO                  VARCHAR(250),
    RTI_TIPO                       VARCHAR(1),
    CONSTRAINT PK_IPITRIB PRIMARY KEY (RTI_REGISTRO)
);

CREATE GENERATOR GEN_NATUREZAOPE;

-- Operation natures (CFOP), shared by all companies, with a credit and debit
-- account and a history per kind of value.
CREATE TABLE NATUREZAOPE (
    NO_REGISTRO                    INTEGER NOT NULL,
    NO_CODIGO                      VARCHAR(6),
    NO_DESCRICAO                   VARCHAR(40),
    RTC_CODIGO                     VARCHAR(3),
    RTC_TIPO                       VARCHAR(1),
    RTI_CODIGO                     VARCHAR(3),
    NO_CONSUMIDOR                  CHAR(1) DEFAULT 'N',
    NO_FLGE_FATURAMENTO            CHAR(1),
    NO_DIPI                        CHAR(1),
    NO_FLG_DEVOLUCAO               CHAR(1),
    EMT_REGISTRO                   INTEGER,
    VLROPERCRED                    VARCHAR(15),
    VLROPERDEB                     VARCHAR(15),
    VLROPERHIS                     VARCHAR(40),
    ICMSCRED                       VARCHAR(15),
    ICMSDEB                        VARCHAR(15),
    ICMSHIS                        VARCHAR(40),
    IPICRED                        VARCHAR(15),
    IPIDEB                         VARCHAR(15),
    IPIHIS                         VARCHAR(40),
    ICMSRETCRED                    VARCHAR(15),
    ICMSRETDEB                     VARCHAR(15),
    ICMSRETHIS                     VARCHAR(40),
    ISSCRED                        VARCHAR(15),
    ISSDEB                         VARCHAR(15),
    ISSHIS                         VARCHAR(40),
    PISCRED                        VARCHAR(15),
    PISDEB                         VARCHAR(15),
    PISHIS                         VARCHAR(40),
    COFINSCRED                     VARCHAR(15),
    COFINSDEB                      VARCHAR(15),
    COFINSHIS                      VARCHAR(40),
    IRRFCRED                       VARCHAR(15),
    IRRFDEB                        VARCHAR(15),
    IRRFHIS                        VARCHAR(40),
    FRETECRED                      VARCHAR(15),
    FRETEDEB                       VARCHAR(15),
    FRETEHIS                       VARCHAR(40),
    SEGUROCRED                     VARCHAR(15),
    SEGURODEB                      VARCHAR(15),
    SEGUROHIS                      VARCHAR(40),
    DESCONTOCRED                   VARCHAR(15),
    DESCONTODEB                    VARCHAR(15),
    DESCONTOHIS                    VARCHAR(40),
    OUTRASDESPCRED                 VARCHAR(15),
    OUTRASDESPDEB                  VARCHAR(15),
    OUTRASDESPHIS                  VARCHAR(40),
    VALORSOPERCRED                 VARCHAR(15),
    VALORSOPERDEB                  VARCHAR(15),
    VALORSOPERHIS                  VARCHAR(40),
    CONSTRAINT PK_NATUREZAOPE PRIMARY KEY (NO_REGISTRO)
);

-- Client-note classifications; keys are the highest plus one.
CREATE TABLE CLASS_OBSCLIENTE (
    CLASS_OBSCLIENTE_REGISTRO      INTEGER NOT NULL,
    DESCRICAO                      VARCHAR(60),
    CONSTRAINT PK_CLASS_OBSCLIENTE PRIMARY KEY (CLASS_OBSCLIENTE_REGISTRO)
);

-- Client notes, numbered per client.
CREATE TABLE OBSCLIENTE (
    CFCODIGO                       INTEGER NOT NULL,
    OBS_REGISTRO                   INTEGER NOT NULL,
    DATA                           DATE,
    HORA                           TIME,
    CLASS_OBSCLIENTE_REGISTRO      INTEGER,
    HISTREDUZIDO                   VARCHAR(40),
    OBSERVACAO                     BLOB SUB_TYPE 1,
    US_REGISTRO                    INTEGER,
    CONSTRAINT PK_OBSCLIENTE PRIMARY KEY (CFCODIGO, OBS_REGISTRO)
);

CREATE GENERATOR GEN_CLIENTES;

-- Clients of the client-registry company. CFCODIGO is unique over all
-- companies and drawn from SP_GENERATOR_CLIENTES when a client is started.
-- CL_CNPJ keeps the 14 digits; CL_TIPO '1' company, '2' person, '3' other.
CREATE TABLE CLIENTES (
    CFCODIGO                       INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CL_REDUZIDO                    VARCHAR(5),
    CL_TIPO                        VARCHAR(1),
    CL_STATUS                      VARCHAR(1) DEFAULT 'A',
    CL_DATACAD                     TIMESTAMP,
    CL_CNPJ                        VARCHAR(15),
    CL_CPF                         VARCHAR(14),
    CL_RAZAO                       VARCHAR(40),
    RAZAOCPL                       VARCHAR(80),
    CL_FANTASIA                    VARCHAR(20),
    CL_COD_ATEND                   VARCHAR(8),
    CL_COMPRADOR                   VARCHAR(30),
    CL_DATAANI                     TIMESTAMP,
    CL_ENDERECO                    VARCHAR(50),
    CL_NUMERO                      VARCHAR(6),
    CL_COMPLEMENTO                 VARCHAR(20),
    CL_BAIRRO                      VARCHAR(30),
    MU_CODIGOMUNICIPIO             INTEGER,
    CL_CIDADE                      VARCHAR(30),
    CL_EST                         VARCHAR(2),
    CL_CEP                         VARCHAR(8),
    CL_PAIS                        VARCHAR(3) DEFAULT 'BRA',
    CL_PROXIMIDADE                 VARCHAR(50),
    CL_CXPOSTAL                    VARCHAR(10),
    CL_ZIPCODE                     VARCHAR(10),
    CL_TEL1                        VARCHAR(15),
    CL_TEL2                        VARCHAR(15),
    CL_FAX                         VARCHAR(15),
    CL_RAMALCOM1                   VARCHAR(6),
    CL_RAMALCOM2                   VARCHAR(6),
    CL_RAMALCOM3                   VARCHAR(6),
    CL_EMAIL_NEW                   VARCHAR(70),
    CL_EMAIL                       VARCHAR(40),
    CL_URL                         VARCHAR(50),
    CL_RG                          VARCHAR(14),
    CL_EXPEDIDOR                   VARCHAR(10),
    CL_ORIGINALDE                  VARCHAR(20),
    CL_TELRES1                     VARCHAR(14),
    CL_RAMALRES1                   VARCHAR(6),
    CL_TELRES2                     VARCHAR(14),
    CL_RAMALRES2                   VARCHAR(5),
    CL_TELRES3                     VARCHAR(14),
    CL_CCM                         VARCHAR(12),
    CL_INSC                        VARCHAR(20),
    CL_SUBSTRIB                    VARCHAR(20),
    CL_SUFRAMA                     VARCHAR(10),
    CL_CONTRIBUINTEICMS            VARCHAR(3),
    CL_DESCONTAR_INSS              VARCHAR(1),
    CL_DESCONTAR_IRRF              VARCHAR(1),
    CL_DESTACAR_ISS                VARCHAR(1),
    CL_DESCONTAR_CONTSOCIAL        VARCHAR(1),
    CR_REGISTRO                    INTEGER,
    CL_SEQCARIMBO                  INTEGER,
    OBS_REGISTRO                   INTEGER,
    NO_REGISTRO                    INTEGER,
    AT_CODIGO                      VARCHAR(4),
    PL_CTA                         VARCHAR(5),
    CL_CONTACOMPLETA               VARCHAR(15),
    CM_REGISTRO                    INTEGER,
    CL_BLOQUETO1                   VARCHAR(40),
    CL_BLOQUETO2                   VARCHAR(40),
    CL_BLOQUETO3                   VARCHAR(40),
    CL_BLOQUETO4                   VARCHAR(40),
    CL_BLOQUETO5                   VARCHAR(40),
    CL_BLOQUETO6                   VARCHAR(40),
    CL_LIMITECREDITO               DOUBLE PRECISION,
    FO_REGISTRO                    INTEGER,
    CL_DEBITOAUT                   VARCHAR(1),
    BC_CODIGO                      VARCHAR(3),
    CL_AGENCIA                     VARCHAR(6),
    CL_DIGITO                      VARCHAR(2),
    CL_CONTA                       VARCHAR(10),
    CL_CTADIGITO                   VARCHAR(2),
    CL_DETALHARFATURA              VARCHAR(1),
    CL_CONTRATO                    VARCHAR(1),
    CL_IPIPRIMVENCTO               VARCHAR(1),
    CL_SOIPIPRIMVENCTO             VARCHAR(1),
    CL_ENVIARBOLETO                VARCHAR(1),
    CB_REGISTRO                    INTEGER,
    CG_REGISTRO                    INTEGER,
    CF_REGISTRO                    INTEGER,
    VE_REGISTRO                    INTEGER,
    VE_REGISTRO2                   INTEGER,
    VE_REGISTRO3                   INTEGER,
    VE_REGISTRO4                   INTEGER,
    CL_DIAENTREGA1                 CHAR(1),
    CL_DIAENTREGA2                 CHAR(1),
    CL_DIAENTREGA3                 CHAR(1),
    CL_DIAENTREGA4                 CHAR(1),
    CL_DIAENTREGA5                 CHAR(1),
    CL_DIAENTREGA6                 CHAR(1),
    CL_DIAENTREGA7                 CHAR(1),
    CL_PRINT_OBS_PED               CHAR(1),
    CL_PRINT_OBS_NOTA              CHAR(1),
    CL_GRUPO                       VARCHAR(7),
    CL_PRODUTOR                    VARCHAR(1),
    CLA_REGISTRO                   INTEGER,
    US_NOME                        VARCHAR(20),
    US_DATA                        TIMESTAMP,
    TR_REGISTRO                    INTEGER,
    CONSTRAINT PK_CLIENTES PRIMARY KEY (CFCODIGO)
);

CREATE INDEX IX_CLIENTES_REDUZIDO ON CLIENTES (CECODEMP, CL_REDUZIDO);

-- The carriers of a client.
CREATE TABLE CLIENTES_X_TRANSP (
    CECODEMP                       VARCHAR(4) NOT NULL,
    CFCODIGO                       INTEGER NOT NULL,
    TR_REGISTRO                    INTEGER NOT NULL,
    CONSTRAINT PK_CLIENTES_X_TRANSP PRIMARY KEY (CECODEMP, CFCODIGO, TR_REGISTRO)
);

CREATE GENERATOR GEN_OPESTOQUE;

-- Stock operations, shared by all companies.
CREATE TABLE OPESTOQUE (
    OS_REGISTRO                    INTEGER NOT NULL,
    OS_CODIGO                      INTEGER,
    OS_DESCRICAO                   VARCHAR(40),
    CONSTRAINT PK_OPESTOQUE PRIMARY KEY (OS_REGISTRO)
);

CREATE GENERATOR GEN_OPSAIDA;

-- Outgoing operations of a company.
CREATE TABLE OPSAIDA (
    OD_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    OD_CODIGO                      VARCHAR(4),
    OD_DESCRICAO                   VARCHAR(40),
    NO_REGISTRO                    INTEGER,
    NO_REGISTRO1                   INTEGER,
    NO_REGISTRO2                   INTEGER,
    NO_REGISTRO3                   INTEGER,
    DE_REGISTRO                    INTEGER,
    RTC_CODIGO                     VARCHAR(3),
    RTI_CODIGO                     VARCHAR(3),
    OE_ALTERA_VALOR_COMPRA         VARCHAR(1),
    OD_INTEGRA                     VARCHAR(1),
    OD_INTEGRANANOTA               CHAR(1),
    RE_REGISTRO                    INTEGER,
    TP_REGISTRO                    INTEGER,
    CT_REGISTRO                    INTEGER,
    CR_REGISTRO                    INTEGER,
    CR_REGISTRO_2                  INTEGER,
    OD_SEQCARIMBO1                 INTEGER,
    OD_SEQCARIMBO2                 INTEGER,
    DV_REGISTRO                    INTEGER,
    EMT_REGISTRO                   INTEGER,
    OS_REGISTRO                    INTEGER,
    OD_USO_CONSUMO                 VARCHAR(1),
    US_REGISTRO                    INTEGER,
    CONSTRAINT PK_OPSAIDA PRIMARY KEY (OD_REGISTRO)
);

CREATE GENERATOR GEN_OPENTRADA;

-- Incoming operations of a company.
CREATE TABLE OPENTRADA (
    OE_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    OE_CODIGO                      VARCHAR(4),
    OE_DESCRICAO                   VARCHAR(40),
    NO_REGISTRO                    INTEGER,
    NO_REGISTRO1                   INTEGER,
    NO_REGISTRO2                   INTEGER,
    NO_REGISTRO3                   INTEGER,
    DE_REGISTRO                    INTEGER,
    DS_REGISTRO                    INTEGER,
    TP_REGISTRO                    INTEGER,
    CT_REGISTRO                    INTEGER,
    OE_INTEGRA                     VARCHAR(1),
    OE_ALTERA_VALOR_COMPRA         VARCHAR(1),
    DV_REGISTRO                    INTEGER,
    EMT_REGISTRO                   INTEGER,
    OS_REGISTRO                    INTEGER,
    OE_COMPRASFIN                  INTEGER,
    CONSTRAINT PK_OPENTRADA PRIMARY KEY (OE_REGISTRO)
);

CREATE GENERATOR GEN_PRODUTOS;

-- Products (PR_TIPO 'P') and services ('S') of the product-registry company.
-- PR_CODIGO is six zero-padded digits with the check digit PR_DIGITO.
CREATE TABLE PRODUTOS (
    PR_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    PR_DTACADASTRO                 TIMESTAMP,
    PR_CODIGO                      VARCHAR(6),
    PR_DIGITO                      VARCHAR(2),
    PR_BARRAS                      VARCHAR(13),
    PR_EAN                         INTEGER,
    GR_REGISTRO                    INTEGER,
    PR_DESCRICAO                   VARCHAR(40),
    PR_COMPL_DESCR                 VARCHAR(60),
    PR_TIPOPRODUTO                 VARCHAR(1),
    PR_SITUACAO                    VARCHAR(1),
    PR_DATINA                      TIMESTAMP,
    PR_MOV_ESTOQUE                 VARCHAR(1),
    PR_MINIMO                      DOUBLE PRECISION,
    PR_MAXIMO                      DOUBLE PRECISION,
    PR_PONTOPEDIDO                 DOUBLE PRECISION,
    PR_PESO                        DOUBLE PRECISION,
    PR_PESOEMBALAGEM               DOUBLE PRECISION,
    PR_QTDEMBALAGEM                DOUBLE PRECISION,
    DS_REGISTRO                    INTEGER,
    RE_REGISTRO                    INTEGER,
    CTACONTABIL                    VARCHAR(15),
    CENTROCUSTO                    VARCHAR(12),
    PR_LOCALIZACAO                 VARCHAR(50),
    PR_UNDVENDA                    VARCHAR(2),
    PR_TIPOVENDA                   VARCHAR(1),
    PR_CHAVE01                     VARCHAR(13),
    PR_CHAVE02                     VARCHAR(13),
    PR_CHAVE03                     VARCHAR(13),
    PR_CLASSFISCALR                VARCHAR(2),
    PR_CLASSFISCAL                 VARCHAR(12),
    PR_CONTROLESERIE               VARCHAR(1),
    PR_LISTPRE                     VARCHAR(1),
    PR_SALDONEG                    VARCHAR(1),
    PR_CODFABRICANTE               VARCHAR(60),
    PR_REDUCAOICMS                 DOUBLE PRECISION,
    PR_ALQICMSSUB                  DOUBLE PRECISION,
    PR_ALQMARGEM                   DOUBLE PRECISION,
    PR_LUCROSUBTRIB                DOUBLE PRECISION,
    PR_VLRVENDA                    DOUBLE PRECISION,
    PR_QTDMINCOMP                  DOUBLE PRECISION,
    PR_UNDCOMPRA                   VARCHAR(2),
    PR_IMPDESCTEC                  VARCHAR(1),
    PR_TIPO                        VARCHAR(1),
    ICM_REGISTRO                   INTEGER,
    PR_ENT_CEST                    VARCHAR(10),
    PR_ALIQICMSCOMP                DOUBLE PRECISION,
    IPI_REGISTRO                   VARCHAR(4),
    PR_ENT_ENQUADRAMENTOIPI        VARCHAR(3),
    PR_ALIQIPICOMP                 DOUBLE PRECISION,
    RTP_ENT_CODIGO_PIS             VARCHAR(3),
    PR_ENT_PIS_PERC                DOUBLE PRECISION,
    RTP_ENT_CODIGO_COFINS          VARCHAR(3),
    PR_ENT_COFINS_PERC             DOUBLE PRECISION,
    RTC_CODIGO                     VARCHAR(3),
    PR_SAI_CEST                    VARCHAR(10),
    PR_ALQICMS                     DOUBLE PRECISION,
    RTI_CODIGO                     VARCHAR(3),
    PR_SAI_ENQUADRAMENTOIPI        VARCHAR(3),
    PR_ALQIPI                      DOUBLE PRECISION,
    RTP_SAI_CODIGO_PIS             VARCHAR(3),
    PR_ALQPISPASEP                 DOUBLE PRECISION,
    RTP_SAI_CODIGO_COFINS          VARCHAR(3),
    PR_ALQCOFINS                   DOUBLE PRECISION,
    PR_PISRETIDOFONTE              VARCHAR(1),
    PR_IMPCOMPDESC                 CHAR(1),
    DE_REGISTRO                    INTEGER,
    PR_CODSERVICO                  VARCHAR(10),
    PR_ALQISS                      DOUBLE PRECISION,
    PR_ISSRETIDOFONTE              VARCHAR(1),
    PR_ALQINSS                     DOUBLE PRECISION,
    PR_INSSRETIDOFONTE             VARCHAR(1),
    PR_ALQIRRF                     DOUBLE PRECISION,
    PR_IRRFRETIDOFONTE             VARCHAR(1),
    PR_COFINSRETIDOFONTE           VARCHAR(1),
    PR_CONTSOCIALRETIDOFONTE       VARCHAR(1),
    VLROPERCRED                    VARCHAR(15),
    VLROPERDEB                     VARCHAR(15),
    VLROPERHIS                     VARCHAR(40),
    CONSTRAINT PK_PRODUTOS PRIMARY KEY (PR_REGISTRO)
);

CREATE INDEX IX_PRODUTOS_CODIGO ON PRODUTOS (CECODEMP, PR_CODIGO);

CREATE GENERATOR GEN_COMPRADORES;

-- Buyers of a company. CO_CNPJ keeps 15 characters with a leading zero.
CREATE TABLE COMPRADORES (
    CO_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CO_CODIGO                      INTEGER,
    CO_DESCRICAO                   VARCHAR(40),
    CO_CNPJ                        VARCHAR(15),
    CO_CPF                         VARCHAR(11),
    CO_ENDERECO                    VARCHAR(40),
    CO_NUMERO                      VARCHAR(6),
    CO_COMPLEMENTO                 VARCHAR(21),
    CO_BAIRRO                      VARCHAR(30),
    CO_CIDADE                      VARCHAR(30),
    CO_UF                          VARCHAR(2),
    CO_CEP                         VARCHAR(8),
    CO_FONE                        VARCHAR(12),
    CO_GERENCIA                    VARCHAR(1),
    EMAIL                          VARCHAR(50),
    CONSTRAINT PK_COMPRADORES PRIMARY KEY (CO_REGISTRO)
);

-- Suppliers of the supplier-registry company. CFCODIGO is the highest
-- supplier key plus one over all companies; FO_TIPO 'J', 'F' or 'O';
-- FO_STATUS 'A' or 'I'.
CREATE TABLE FORNECEDORES (
    CFCODIGO                       INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    FO_REDUZIDO                    VARCHAR(5),
    FO_DATACAD                     DATE,
    FO_TIPO                        VARCHAR(1),
    FO_STATUS                      VARCHAR(1) DEFAULT 'A',
    FO_CNPJ                        VARCHAR(14),
    FO_CPF                         VARCHAR(15),
    FO_RAZAO                       VARCHAR(40),
    FO_FANTASIA                    VARCHAR(20),
    FO_REFERENCIA                  VARCHAR(60),
    FO_DATAANI                     DATE,
    FO_CONTATO                     VARCHAR(40),
    FO_ENDERECO                    VARCHAR(50),
    FO_NUMERO                      VARCHAR(6),
    FO_COMPLEMENTO                 VARCHAR(30),
    FO_CEP                         VARCHAR(8),
    FO_BAIRRO                      VARCHAR(30),
    FO_CIDADE                      VARCHAR(30),
    FO_EST                         VARCHAR(2),
    MU_CODIGOMUNICIPIO             INTEGER,
    FO_PAIS                        VARCHAR(3) DEFAULT 'BRA',
    FO_CXPOSTAL                    VARCHAR(10),
    FO_ZIPCODE                     VARCHAR(10),
    FO_EMAIL                       VARCHAR(40),
    FO_URL                         VARCHAR(50),
    FO_TEL1                        VARCHAR(15),
    FO_TEL2                        VARCHAR(15),
    FO_FAX                         VARCHAR(15),
    FO_RAMALCOM1                   VARCHAR(6),
    FO_RAMALCOM2                   VARCHAR(6),
    FO_RAMALCOM3                   VARCHAR(6),
    FO_ORIGINALDE                  VARCHAR(20),
    FO_TELRES1                     VARCHAR(15),
    FO_TELRES2                     VARCHAR(15),
    FO_TELRES3                     VARCHAR(15),
    FO_RAMALRES1                   VARCHAR(6),
    FO_RAMALRES2                   VARCHAR(6),
    FO_RG                          VARCHAR(15),
    FO_EXPEDIDOR                   VARCHAR(10),
    FO_NR_INSCR                    VARCHAR(14),
    FO_CCM                         VARCHAR(20),
    FO_INSC                        VARCHAR(20),
    FO_SUBSTTRIB                   VARCHAR(20),
    CO_REGISTRO                    INTEGER,
    TR_REGISTRO                    INTEGER,
    FO_REGISTRO                    INTEGER,
    AT_CODIGO                      VARCHAR(4),
    DS_REGISTRO                    INTEGER,
    PL_CTA                         VARCHAR(5),
    FO_CONTACOMPLETA               VARCHAR(15),
    FO_DESCONTAR_INSS              VARCHAR(1),
    FO_DESCONTAR_IRRF              VARCHAR(1),
    FO_DESTACAR_ISS                VARCHAR(1),
    FO_DESCONTAR_CONTSOCIAL        VARCHAR(1),
    BC_CODIGO                      INTEGER,
    FO_AGENCIA                     INTEGER,
    FO_AGENCIADIG                  INTEGER,
    FO_CONTA                       INTEGER,
    FO_CONTADIG                    INTEGER,
    FO_GRUPO                       VARCHAR(7),
    FO_PRODUTOR                    VARCHAR(1),
    FO_NOTA                        INTEGER,
    US_NOME                        VARCHAR(20),
    US_DATA                        DATE,
    FO_DTAINATIVO                  DATE,
    CONSTRAINT PK_FORNECEDORES PRIMARY KEY (CFCODIGO)
);

CREATE INDEX IX_FORNECEDORES_REDUZIDO ON FORNECEDORES (CECODEMP, FO_REDUZIDO);

CREATE GENERATOR FORCONTATOS;

-- Supplier contacts; FC_REGISTRO is the next value of the generator
-- FORCONTATOS, numbered across all suppliers.
CREATE TABLE FORCONTATOS (
    CFCODIGO                       INTEGER NOT NULL,
    FC_REGISTRO                    INTEGER NOT NULL,
    FC_NOME                        VARCHAR(60),
    FC_TEL                         VARCHAR(15),
    FC_RAMAL                       VARCHAR(5),
    FC_EMAIL                       VARCHAR(60),
    CONSTRAINT PK_FORCONTATOS PRIMARY KEY (CFCODIGO, FC_REGISTRO)
);

CREATE GENERATOR GEN_FOR_OBS;

-- A supplier's notes, one row per memo line.
CREATE TABLE FOR_OBS (
    FOO_REGISTRO                   INTEGER NOT NULL,
    CFCODIGO                       INTEGER,
    FOO_DESCRICAO                  VARCHAR(70),
    CONSTRAINT PK_FOR_OBS PRIMARY KEY (FOO_REGISTRO)
);

-- Revenue codes with the six-digit code (group and item zero-padded).
CREATE VIEW SP_VW_RECEITAS (CECODEMP, RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1, RE_DESC2,
                            RECEITA, RE_LIBERACONTABILIDADE)
AS
SELECT R.CECODEMP, R.RE_REGISTRO, R.RE_COD1, R.RE_COD2, R.RE_DESC1, R.RE_DESC2,
       F_FORMATACODIGO(R.RE_COD1, 3) || F_FORMATACODIGO(R.RE_COD2, 3),
       R.RE_LIBERACONTABILIDADE
  FROM RECEITAS R;

-- A client's notes with the classification's name, for the note search.
CREATE VIEW VW_PESQOBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, CLASS_OBSCLIENTE_REGISTRO,
                               DESCRICAO, HISTREDUZIDO, OBSERVACAO, US_REGISTRO, CL_REDUZIDO,
                               CL_RAZAO, CECODEMP)
AS
SELECT O.CFCODIGO, O.OBS_REGISTRO, O.DATA, O.HORA, O.CLASS_OBSCLIENTE_REGISTRO,
       C.DESCRICAO, O.HISTREDUZIDO, O.OBSERVACAO, O.US_REGISTRO, CL.CL_REDUZIDO,
       CL.CL_RAZAO, CL.CECODEMP
  FROM OBSCLIENTE O
  LEFT JOIN CLASS_OBSCLIENTE C ON C.CLASS_OBSCLIENTE_REGISTRO = O.CLASS_OBSCLIENTE_REGISTRO
  LEFT JOIN CLIENTES CL ON CL.CFCODIGO = O.CFCODIGO;

-- Suppliers as the supplier searches and lookups list them.
CREATE VIEW VW_PESQFORNECEDORES AS
SELECT F.*
  FROM FORNECEDORES F;

SET TERM ^ ;

CREATE PROCEDURE SP_GENERATOR_FORMAPAGTO
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_FORMAPAGTO, 1);
    WHILE (EXISTS (SELECT 1 FROM FORMAPAGTO T WHERE T.FO_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_FORMAPAGTO, 1);
    SUSPEND;
END^

CREATE PROCEDURE SP_GENERATOR_GRUPOPRODUTO
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_GRUPOPRODUTO, 1);
    WHILE (EXISTS (SELECT 1 FROM GRUPOPRODUTO T WHERE T.GR_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_GRUPOPRODUTO, 1);
    SUSPEND;
END^

CREATE PROCEDURE SP_GENERATOR_CLIENTES
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_CLIENTES, 1);
    WHILE (EXISTS (SELECT 1 FROM CLIENTES T WHERE T.CFCODIGO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_CLIENTES, 1);
    SUSPEND;
END^

CREATE PROCEDURE SP_GENERATOR_PRODUTO
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_PRODUTOS, 1);
    WHILE (EXISTS (SELECT 1 FROM PRODUTOS T WHERE T.PR_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_PRODUTOS, 1);
    SUSPEND;
END^

CREATE PROCEDURE SP_GENERATOR_COMPRADORES
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_COMPRADORES, 1);
    WHILE (EXISTS (SELECT 1 FROM COMPRADORES T WHERE T.CO_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_COMPRADORES, 1);
    SUSPEND;
END^

CREATE TRIGGER TBI_CERTIFICADOS_NFE FOR CERTIFICADOS_NFE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = GEN_ID(GEN_CERTIFICADOS_NFE, 1);
END^

CREATE TRIGGER TBI_UF FOR UF
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.UF_REGISTRO IS NULL OR NEW.UF_REGISTRO = 0) THEN
        NEW.UF_REGISTRO = GEN_ID(GEN_UF, 1);
END^

CREATE TRIGGER TBI_FERIADOS FOR FERIADOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.FE_REGISTRO IS NULL OR NEW.FE_REGISTRO = 0) THEN
        NEW.FE_REGISTRO = GEN_ID(GEN_FERIADOS, 1);
END^

CREATE TRIGGER TBI_FORMAPAGTO FOR FORMAPAGTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.FO_REGISTRO IS NULL OR NEW.FO_REGISTRO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_FORMAPAGTO RETURNING_VALUES NEW.FO_REGISTRO;
END^

CREATE TRIGGER TBI_VE_OBS FOR VE_OBS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.VEO_REGISTRO IS NULL OR NEW.VEO_REGISTRO = 0) THEN
        NEW.VEO_REGISTRO = GEN_ID(GEN_VE_OBS, 1);
END^

CREATE TRIGGER TBI_TRANSPORTADORA FOR TRANSPORTADORA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.TR_REGISTRO IS NULL OR NEW.TR_REGISTRO = 0) THEN
        NEW.TR_REGISTRO = GEN_ID(GEN_TRANSPORTADORA, 1);
END^

CREATE TRIGGER TBI_GRUPOPRODUTO FOR GRUPOPRODUTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.GR_REGISTRO IS NULL OR NEW.GR_REGISTRO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_GRUPOPRODUTO RETURNING_VALUES NEW.GR_REGISTRO;
END^

CREATE TRIGGER TBI_CARIMBOSNF FOR CARIMBOSNF
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CR_REGISTRO IS NULL OR NEW.CR_REGISTRO = 0) THEN
        NEW.CR_REGISTRO = GEN_ID(GEN_CARIMBOSNF, 1);
END^

CREATE TRIGGER TBI_OBSERVACAO_PADRAO FOR OBSERVACAO_PADRAO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.OBS_REGISTRO IS NULL OR NEW.OBS_REGISTRO = 0) THEN
        NEW.OBS_REGISTRO = GEN_ID(GEN_OBSERVACAO_PADRAO, 1);
END^

CREATE TRIGGER TBI_CLI_EDCOBRANCA FOR CLI_EDCOBRANCA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CB_REGISTRO IS NULL OR NEW.CB_REGISTRO = 0) THEN
        NEW.CB_REGISTRO = GEN_ID(GEN_CLI_EDCOBRANCA, 1);
END^

CREATE TRIGGER TBI_CLI_EDENTREGA FOR CLI_EDENTREGA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CG_REGISTRO IS NULL OR NEW.CG_REGISTRO = 0) THEN
        NEW.CG_REGISTRO = GEN_ID(GEN_CLI_EDENTREGA, 1);
END^

CREATE TRIGGER TBI_CLI_EDFATURAMENTO FOR CLI_EDFATURAMENTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CF_REGISTRO IS NULL OR NEW.CF_REGISTRO = 0) THEN
        NEW.CF_REGISTRO = GEN_ID(GEN_CLI_EDFATURAMENTO, 1);
END^

CREATE TRIGGER TBI_CLI_COBRANCA FOR CLI_COBRANCA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CM_REGISTRO IS NULL OR NEW.CM_REGISTRO = 0) THEN
        NEW.CM_REGISTRO = GEN_ID(GEN_CLI_COBRANCA, 1);
END^

CREATE TRIGGER TBI_RECEITAS FOR RECEITAS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.RE_REGISTRO IS NULL OR NEW.RE_REGISTRO = 0) THEN
        NEW.RE_REGISTRO = GEN_ID(GEN_RECEITAS, 1);
END^

CREATE TRIGGER TBI_DEPARTAMENTOS FOR DEPARTAMENTOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.DE_REGISTRO IS NULL OR NEW.DE_REGISTRO = 0) THEN
        NEW.DE_REGISTRO = GEN_ID(GEN_DEPARTAMENTOS, 1);
END^

CREATE TRIGGER TBI_IMPOSTO_CPAGAR FOR IMPOSTO_CPAGAR
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.IP_REGISTRO IS NULL OR NEW.IP_REGISTRO = 0) THEN
        NEW.IP_REGISTRO = GEN_ID(GEN_IMPOSTO_CPAGAR, 1);
END^

CREATE TRIGGER TBI_FATORICMS FOR FATORICMS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.FI_REGISTRO IS NULL OR NEW.FI_REGISTRO = 0) THEN
        NEW.FI_REGISTRO = GEN_ID(GEN_FATORICMS, 1);
END^

CREATE TRIGGER TBI_ALQICMS FOR ALQICMS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.AL_REGISTRO IS NULL OR NEW.AL_REGISTRO = 0) THEN
        NEW.AL_REGISTRO = GEN_ID(GEN_ALQICMS, 1);
END^

CREATE TRIGGER TBI_IPITRIB FOR IPITRIB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.RTI_REGISTRO IS NULL OR NEW.RTI_REGISTRO = 0) THEN
        NEW.RTI_REGISTRO = GEN_ID(GEN_IPITRIB, 1);
END^

CREATE TRIGGER TBI_NATUREZAOPE FOR NATUREZAOPE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NO_REGISTRO IS NULL OR NEW.NO_REGISTRO = 0) THEN
        NEW.NO_REGISTRO = GEN_ID(GEN_NATUREZAOPE, 1);
END^

CREATE TRIGGER TBI_CLIENTES FOR CLIENTES
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CFCODIGO IS NULL OR NEW.CFCODIGO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_CLIENTES RETURNING_VALUES NEW.CFCODIGO;
END^

CREATE TRIGGER TBI_OPESTOQUE FOR OPESTOQUE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.OS_REGISTRO IS NULL OR NEW.OS_REGISTRO = 0) THEN
        NEW.OS_REGISTRO = GEN_ID(GEN_OPESTOQUE, 1);
END^

CREATE TRIGGER TBI_OPSAIDA FOR OPSAIDA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.OD_REGISTRO IS NULL OR NEW.OD_REGISTRO = 0) THEN
        NEW.OD_REGISTRO = GEN_ID(GEN_OPSAIDA, 1);
END^

CREATE TRIGGER TBI_OPENTRADA FOR OPENTRADA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.OE_REGISTRO IS NULL OR NEW.OE_REGISTRO = 0) THEN
        NEW.OE_REGISTRO = GEN_ID(GEN_OPENTRADA, 1);
END^

CREATE TRIGGER TBI_PRODUTOS FOR PRODUTOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PR_REGISTRO IS NULL OR NEW.PR_REGISTRO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_PRODUTO RETURNING_VALUES NEW.PR_REGISTRO;
END^

CREATE TRIGGER TBI_COMPRADORES FOR COMPRADORES
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CO_REGISTRO IS NULL OR NEW.CO_REGISTRO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_COMPRADORES RETURNING_VALUES NEW.CO_REGISTRO;
END^

CREATE TRIGGER TBI_FOR_OBS FOR FOR_OBS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.FOO_REGISTRO IS NULL OR NEW.FOO_REGISTRO = 0) THEN
        NEW.FOO_REGISTRO = GEN_ID(GEN_FOR_OBS, 1);
END^

SET TERM ; ^
