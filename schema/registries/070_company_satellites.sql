-- A company's state registrations (one row per state), its delivery and
-- collection addresses, and the stock movements' division column that the
-- company's division list checks before a division is removed.

CREATE TABLE EMPRESA_INSCRICAO_ESTADUAL (
    CECODEMP                       VARCHAR(4) NOT NULL,
    EM_UF                          VARCHAR(2) NOT NULL,
    EM_INSCRICAO_ESTADUAL          VARCHAR(20),
    CONSTRAINT PK_EMPRESA_INSCRICAO_ESTADUAL PRIMARY KEY (CECODEMP, EM_UF)
);

CREATE GENERATOR GEN_EMP_EDENTREGA;

CREATE TABLE EMP_EDENTREGA (
    EG_REGISTRO                    INTEGER NOT NULL,
    EG_CODIGO                      VARCHAR(6),
    CECODEMP                       VARCHAR(4),
    EG_APELIDO                     VARCHAR(20),
    EG_ENDERECO                    VARCHAR(50),
    EG_NUMERO                      VARCHAR(6),
    EG_COMPLEMENTO                 VARCHAR(20),
    EG_BAIRRO                      VARCHAR(30),
    EG_CIDADE                      VARCHAR(30),
    EG_ESTADO                      VARCHAR(2),
    EG_CEP                         VARCHAR(8),
    EG_TELEFONE                    VARCHAR(15),
    EG_EMAIL                       VARCHAR(40),
    EG_INSC                        VARCHAR(20),
    CONSTRAINT PK_EMP_EDENTREGA PRIMARY KEY (EG_REGISTRO)
);

CREATE INDEX IX_EMP_EDENTREGA_CODIGO ON EMP_EDENTREGA (CECODEMP, EG_CODIGO);

CREATE TABLE EMP_COBRANCA (
    EC_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    EC_APELIDO                     VARCHAR(20),
    EC_ENDERECO                    VARCHAR(50),
    EC_NUMERO                      VARCHAR(6),
    EC_COMPLEMENTO                 VARCHAR(20),
    EC_BAIRRO                      VARCHAR(30),
    EC_CIDADE                      VARCHAR(30),
    UF_REGISTRO                    INTEGER,
    EC_CEP                         VARCHAR(8),
    EC_TELEFONE                    VARCHAR(15),
    EC_EMAIL                       VARCHAR(40),
    CONSTRAINT PK_EMP_COBRANCA PRIMARY KEY (EC_REGISTRO)
);

-- Stock movements: only the columns the registries read so far; the stock
-- module adds the rest.
ALTER TABLE ESTOQUE_MOVIMENTO ADD DV_REGISTRO INTEGER;

CREATE INDEX IX_ESTOQUE_MOVIMENTO_DIVISAO ON ESTOQUE_MOVIMENTO (CECODEMP, DV_REGISTRO);

SET TERM ^ ;

CREATE TRIGGER TBI_EMP_EDENTREGA FOR EMP_EDENTREGA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.EG_REGISTRO IS NULL OR NEW.EG_REGISTRO = 0) THEN
        NEW.EG_REGISTRO = GEN_ID(GEN_EMP_EDENTREGA, 1);
END^

CREATE TRIGGER TBI_ESTOQUE_MOVIMENTO FOR ESTOQUE_MOVIMENTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.EM_REGISTRO IS NULL OR NEW.EM_REGISTRO = 0) THEN
        NEW.EM_REGISTRO = GEN_ID(GEN_ESTOQUE_MOVIMENTO, 1);
END^

-- INSERINDO 'S': one empty registration row for every state the company has
-- none for. 'N': the company's rows go (a company insert was cancelled).
CREATE PROCEDURE SP_EMPRESA_INSCRICAO_ESTADUAL (EMPRESA VARCHAR(4), INSERINDO VARCHAR(1))
AS
BEGIN
    IF (INSERINDO = 'S') THEN
        INSERT INTO EMPRESA_INSCRICAO_ESTADUAL (CECODEMP, EM_UF)
        SELECT :EMPRESA, U.UF_UF FROM UF U
        WHERE U.UF_UF IS NOT NULL
          AND NOT EXISTS (SELECT 1 FROM EMPRESA_INSCRICAO_ESTADUAL I
                          WHERE I.CECODEMP = :EMPRESA AND I.EM_UF = U.UF_UF);
    ELSE
        DELETE FROM EMPRESA_INSCRICAO_ESTADUAL WHERE CECODEMP = :EMPRESA;
END^

SET TERM ; ^
