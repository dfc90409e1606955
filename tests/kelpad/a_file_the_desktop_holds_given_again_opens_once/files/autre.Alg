autre
