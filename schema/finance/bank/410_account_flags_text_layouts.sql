-- Whether an account's movements are generated and released to accounting,
-- and the text-file layouts an account's payables remittance uses.
ALTER TABLE CONTAS ADD CT_MOVBANCARIA VARCHAR(1) DEFAULT 'S';
ALTER TABLE CONTAS ADD CT_LIBERACONTABILIDADE VARCHAR(1) DEFAULT 'S';

CREATE GENERATOR GEN_LAYOUT_TEXTO;

-- Text-file layouts, by code; LT_PROGRAMA names the module that owns the
-- layout, LT_NOMEVAR1 to 3 the names of its variables.
CREATE TABLE LAYOUT_TEXTO (
    LT_CODIGO                      INTEGER NOT NULL,
    LT_DESCRICAO                   VARCHAR(100),
    LT_NOMEVAR1                    VARCHAR(30),
    LT_NOMEVAR2                    VARCHAR(30),
    LT_NOMEVAR3                    VARCHAR(30),
    LT_PROGRAMA                    VARCHAR(10),
    CONSTRAINT PK_LAYOUT_TEXTO PRIMARY KEY (LT_CODIGO)
);

SET TERM ^ ;

CREATE TRIGGER TBI_LAYOUT_TEXTO FOR LAYOUT_TEXTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.LT_CODIGO IS NULL OR NEW.LT_CODIGO = 0) THEN
        NEW.LT_CODIGO = GEN_ID(GEN_LAYOUT_TEXTO, 1);
END^

SET TERM ; ^
